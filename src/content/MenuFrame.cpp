/*
 * Builds the common base of a menu screen in a fixed order, canvas, tag, backdrop and title, and
 * returns the root for the caller to fill.
 */
#include "content/MenuFrame.h"

#include "platform/core/GameObject.h"

using engine::Vector2;

engine::GameObject* MenuFrame::Screen(std::string name, std::string_view tag, std::string title, int order,
                                      float backdropAlpha) {
    engine::GameObject* root = UiKit::Canvas(std::move(name), order);
    // With an empty tag the root keeps whatever tag UiKit::Canvas left it with.
    if (!tag.empty()) root->SetTag(std::string(tag));
    UiKit::FullScreen("Backdrop", root->transform(), engine::Color(0.08f, 0.1f, 0.12f, backdropAlpha));
    UiKit::Label("Title", root->transform(), UiPlace{Vector2(0.5f, 0.92f), Vector2(0.0f), Vector2(700.0f, 70.0f)},
                 std::move(title), 52, engine::Color::yellow);
    return root;
}

UiPlace MenuFrame::BackPlace() { return UiPlace{Vector2(0.0f, 1.0f), Vector2(100.0f, -50.0f), Vector2(160.0f, 60.0f)}; }
