#pragma once
// MenuFrame: what the menu screens share: a canvas with its tag, a backdrop and a title, the
// drawing order of screens and overlays, the corner of the back button and the balance colours.

#include <string>
#include <string_view>

#include "content/UiKit.h"
#include "platform/core/Color.h"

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

    static constexpr engine::Color kGold{1.0f, 0.85f, 0.2f, 1.0f};
    static constexpr engine::Color kGems{0.3f, 0.9f, 1.0f, 1.0f};

    // A canvas called `name`, tagged `tag` (none when empty), with an backdrop of opacity `backdropAlpha`
    // and `title` at the top.
    static engine::GameObject* Screen(std::string name, std::string_view tag, std::string title,
                                      int order = kScreenOrder, float backdropAlpha = 1.0f);
    // The top-left corner, where every screen has its back or close button.
    static UiPlace BackPlace();
};
