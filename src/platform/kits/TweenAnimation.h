#pragma once
// TweenAnimation: moves one property of its object (or a plain number) from where it was to an
// end value over `duration` seconds, after `delay`, along an easing curve, once or looped.
//   Move, Rotate, Scale: the local position, rotation (end value in Euler degrees) or scale
//     toward `endValueV3`;
//   UniformScale: the local scale toward `endValueFloat` on every axis;
//   Value: value() toward `endValueFloat`, reported to `onValueChanged`.
// It builds itself before its first frame and plays then with `autoPlay`. After changing the end
// values, Rebuild and Restart it: Rebuild puts the property back at its start and takes the end
// values as they are now; Restart plays from the start again.

#include "platform/core/Component.h"
#include "platform/core/ListenerList.h"

namespace engine {

enum class TweenType { Move, Rotate, Scale, UniformScale, Value };
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    OutBack,
    OutBounce
};
enum class LoopType { Restart, Yoyo };

class TweenAnimation final : public Component {
public:
    TweenType animationType = TweenType::Move;
    Vector3 endValueV3{0.0f};
    float endValueFloat = 0.0f;
    float duration = 1.0f;
    float delay = 0.0f;
    Ease easeType = Ease::OutQuad;
    int loops = 1;  // passes to play; -1: forever
    LoopType loopType = LoopType::Restart;
    bool autoPlay = true;
    bool ignoreTimeScale = false;
    ListenerList<float> onValueChanged;

    void Rebuild();
    void Restart();
    void Pause() { playing_ = false; }
    void Play() { playing_ = built_ && !complete_; }

    bool isPlaying() const { return playing_; }
    bool isComplete() const { return complete_; }
    float value() const { return value_; }

    void Start() override;
    void Update() override;

private:
    // Where the tween stands after `seconds` of play past the delay, eased (0 start, 1 end).
    float EasedProgress(float seconds) const;
    void Apply(float progress);

    bool built_ = false;
    bool playing_ = false;
    bool complete_ = false;
    float elapsed_ = 0.0f;
    float value_ = 0.0f;
    Vector3 startV3_{0.0f};
    Quaternion startRotation_ = kIdentityRotation;
    float startFloat_ = 0.0f;
};

}  // namespace engine
