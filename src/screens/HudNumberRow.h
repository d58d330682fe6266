#pragma once
// HudNumberRow: numbers the HUD writes in separate texts that read as one (the kills "0" and the
// quota "/6" as "0/6", the mode "1" and the level "-1" as "1-1"). Each text is centred in its own
// box, so the row sets every box as wide as its characters in the HUD's number face and puts
// them side by side from the row's left edge, again whenever a text's length changes.

#include <cstddef>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

class HudNumberRow final : public engine::Component {
public:
    // The advance of a digit of the monospace number face, in font sizes, with a little to spare.
    static constexpr float kAdvance = 0.62f;

    std::vector<engine::Ref<engine::Text>> texts;  // left to right

    void Start() override;
    void LateUpdate() override;

private:
    void LayOut();

    std::vector<std::size_t> laidOutLengths_;
};
