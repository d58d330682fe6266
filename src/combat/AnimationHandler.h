#pragma once
// AnimationHandler: receives the events of a cutscene's animation (or of a button bound to them):
// it drops an object under gravity, plays and stops named sounds, and hands the view back to the
// player through the cutscene manager.

#include <any>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class AnimationHandler final : public engine::Component {
public:
    int objMass = 10;
    engine::Ref<engine::GameObject> eventObj;

    void AddRigidbody();
    void PlaySound(std::string_view soundName);
    void StopSound(std::string_view soundName);
    void AnimationLevel1();
    void AwakeFinishEvent();
    void SkipCutScene();

    bool OnMessage(std::string_view name, const std::any& argument) override;
};
