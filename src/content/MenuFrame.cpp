/*
 * Builds the common shell of a menu screen and works out the fixed places around it. Screen
 * returns the root object, to which the caller adds its own listener and controls; the place
 * functions only compute positions and create nothing.
 */
#include "content/MenuFrame.h"

#include "platform/core/Color.h"
#include "platform/core/GameObject.h"

using engine::Vector2;

namespace {

constexpr engine::Color kBackdrop{0.08f, 0.1f, 0.12f, 1.0f};
constexpr float kCounterHeight = 40.0f;

}  // namespace

engine::GameObject* MenuFrame::Screen(std::string name, std::string_view tag, std::string title, int order) {
    engine::GameObject* root = UiKit::Canvas(std::move(name), order);
    if (!tag.empty()) root->SetTag(std::string(tag));
    UiKit::Backdrop(root->transform(), kBackdrop);
    UiKit::Label(
        "Title", root->transform(),
        UiKit::Pinned(Vector2(0.5f, 1.0f), Vector2(0.0f, -UiKit::kMargin), Vector2(560.0f, UiKit::kButtonHeight)),
        std::move(title), UiKit::kTitleFont, engine::Color::yellow);
    return root;
}

UiPlace MenuFrame::BackPlace() {
    return UiKit::Pinned(Vector2(0.0f, 1.0f), Vector2(UiKit::kMargin, -UiKit::kMargin),
                         Vector2(160.0f, UiKit::kButtonHeight));
}

UiPlace MenuFrame::CounterPlace(int row) {
    // Offsets are negative because they go down from the top edge: row 0 sits kMargin below it,
    // and each further row 48 lower, a 40-high counter plus a gap of 8.
    const float y = -UiKit::kMargin - (kCounterHeight + 8.0f) * static_cast<float>(row);
    return UiKit::Pinned(Vector2(1.0f), Vector2(-UiKit::kMargin, y), Vector2(144.0f, kCounterHeight));
}

UiPlace MenuFrame::MessagePlace() {
    return UiKit::Pinned(Vector2(0.5f, 1.0f), Vector2(0.0f, -96.0f), Vector2(720.0f, UiKit::kButtonHeight));
}
