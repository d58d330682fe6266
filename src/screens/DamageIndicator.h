#pragma once
// DamageIndicator: arrows around the crosshair that point toward where the hits on the player
// came from, turning as the player turns, each for a second after its hit and fading out. Each
// attacker has one arrow, aimed at where it stood for its latest hit; a new attacker takes the
// arrow of the oldest hit when all are in use. A hit without an attacker (a fall) shows none.

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"

class FPSPlayer;

class DamageIndicator final : public engine::Component {
public:
    static constexpr int kArrows = 4;
    static constexpr float kShowSeconds = 1.0f;  // of game time
    static constexpr float kRadius = 100.0f;     // canvas pixels from the centre of the screen

    engine::Ref<FPSPlayer> player;
    std::array<engine::Ref<engine::Image>, kArrows> arrows;  // "arrow" images centred on the screen
    engine::Color color{1.0f, 0.15f, 0.1f, 0.9f};

    void Start() override;
    void LateUpdate() override;

private:
    struct Hit {
        engine::Ref<engine::Transform> attacker;
        engine::Vector3 from{0.0f};
        float time = -kShowSeconds;
    };

    void Take(engine::Transform* attacker);
    Hit& SlotFor(const engine::Transform& attacker);
    void Point(engine::Image& arrow, const Hit& hit, float age) const;

    std::array<Hit, kArrows> hits_;
};
