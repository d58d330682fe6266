#pragma once
// BulletTimeCue: shows its cue (a tinted frame along the screen's edges and a "Bullet time"
// label) exactly while the player's bullet time runs, from the frame it starts to the frame it
// ends, whether a key, a headshot or the soldiers' rules started it.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class FPSPlayer;

class BulletTimeCue final : public engine::Component {
public:
    engine::Ref<FPSPlayer> player;
    engine::Ref<engine::GameObject> cue;

    void LateUpdate() override;
};
