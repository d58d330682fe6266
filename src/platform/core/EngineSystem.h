#pragma once
// A platform service that the engine steps with its frame (the physics world, for one).

namespace engine {

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // One physics step of `fixedDeltaTime` game seconds, after every FixedUpdate of the step:
    // advance the world and deliver its contacts.
    virtual void FixedStep(float fixedDeltaTime) = 0;
};

}  // namespace engine
