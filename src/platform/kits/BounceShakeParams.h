#pragma once
// BounceShakeParams: a bounce shake, a few quick knocks of the view that shrink to nothing,
// each in a new direction across the view with a roll.

namespace engine {

struct BounceShakeParams {
    float positionStrength = 0.05f;  // metres of the first knock
    float rotationStrength = 0.1f;   // degrees of roll of the first knock
    float freq = 25.0f;              // knocks per second
    int numBounces = 5;
    float randomness = 0.5f;           // 0: each knock reverses the last; 1: any new direction
    float attenuationDistance = 0.0f;  // from the source, where the shake fades out; 0: no fading
};

}  // namespace engine
