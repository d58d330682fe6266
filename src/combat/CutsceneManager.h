#pragma once
// CutsceneManager: hands the view between the player's first-person camera and the cutscene
// camera. Going in, the cutscene camera is fitted to the player's camera and then put on the
// third-person body's head; coming back, it glides onto the player's camera, the weapon comes up
// and the HUD returns (the mounted-gun layout and gun in level 3, the normal ones elsewhere).
// The glide's parameter only grows, so a scene's first glide is gradual and later ones near
// instant.

#include <any>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

class CutsceneManager final : public engine::Component {
public:
    static inline engine::Ref<CutsceneManager> Instance;
    static constexpr float kFarClip = 800.0f;
    static constexpr int kMountedLevel = 3;

    engine::Ref<engine::Transform> WholeBodyPositionReference;
    engine::Ref<engine::Transform> tpPlayerBody;
    engine::Ref<engine::Transform> FPSMain;
    engine::Ref<engine::GameObject> fpsPlayer;
    engine::Ref<engine::Transform> mainCamera;
    engine::Ref<engine::Transform> animationCamera;
    engine::Ref<engine::Transform> bodyHeadCameraPosition;
    engine::Ref<engine::GameObject> buildingFallCutSceneTrigger;
    bool snapCameraToPosition = false;
    float t = 0.0f;

    engine::Routine StartAmiationSequece();
    engine::Routine UnParentFromBody();
    void ParentToBody();

    // The scene binds StartAmiationSequece by name (an animation event or a button).
    bool OnMessage(std::string_view name, const std::any& argument) override;
    void Awake() override;
    void Update() override;

private:
    void SetAnimationCameraActive(bool active) const;

    engine::RoutineHandle opening_;  // the running StartAmiationSequece, which a hand-back ends
};
