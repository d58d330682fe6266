#pragma once
// ViewSettings: the player's view settings on a gameplay scene's look controller: inverted
// vertical look and the camera's field of view, taken from the profile before the player's first
// frame when the player has stored either, and again whenever the settings screen changes them.
// The field of view is the unzoomed one, which aiming down sights narrows (SightsView).

#include "platform/core/Component.h"

class ViewSettings final : public engine::Component {
public:
    static constexpr float kDefaultFieldOfView = 60.0f;
    static constexpr float kMinFieldOfView = 50.0f;
    static constexpr float kMaxFieldOfView = 100.0f;

    static bool StoredInvertY();
    static float StoredFieldOfView();
    // Puts the stored settings on the running look controller and its camera, if there is one.
    static void ApplyToPlayer();

    void Start() override;
};
