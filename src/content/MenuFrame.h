#pragma once
// MenuFrame: what the menu screens share: a canvas with its tag, an opaque backdrop and a title,
// the drawing order of screens and overlays, and the places every screen keeps free for the
// same things: the back button top left, the balances top right, a message under the title.

#include <string>
#include <string_view>

#include "content/UiKit.h"

namespace engine {
class GameObject;
}

class MenuFrame {
public:
    // Full screens, the small panels opened over them, and the store, which also opens over the
    // level screens.
    static constexpr int kScreenOrder = 10;
    static constexpr int kPanelOrder = 50;
    static constexpr int kStoreOrder = 60;

    // A canvas called `name`, tagged `tag` (none when empty), with an opaque backdrop that takes
    // the taps meant for the screens below and `title` at the top.
    static engine::GameObject* Screen(std::string name, std::string_view tag, std::string title,
                                      int order = kScreenOrder);
    // The top-left corner, where every screen has its back or close button.
    static UiPlace BackPlace();
    // Row `row` (0 at the top) of the balances in the top-right corner.
    static UiPlace CounterPlace(int row);
    // Under the title: where a screen's message shows, clear of its controls.
    static UiPlace MessagePlace();
    // The band between the title row and the canvas's bottom margin, for a screen's content.
    static constexpr float kContentTop = UiKit::kMargin + UiKit::kButtonHeight + UiKit::kGap;
};
