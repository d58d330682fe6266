// Buttons of "Menus/PrivacyPolicy", by object name:
//   BtnClose   closes the panel

#include "content/InfoPanels.h"

#include "content/MenuFrame.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

using engine::GameObject;
using engine::Vector2;

GameObject* InfoPanels::BuildPrivacyPolicy() {
    return Build("PrivacyPolicy", "Privacy Policy",
                 "The game keeps your progress on this device. Ads are served by ad networks, and anonymous play "
                 "events are counted by an analytics service.");
}

// Puts the text and the close button on a MenuFrame screen at the panel order. Callers supply only
// the object name and the words, so another plain panel needs just one more function like
// BuildPrivacyPolicy.
GameObject* InfoPanels::Build(const char* name, const char* title, const char* text) {
    GameObject* root = MenuFrame::Screen(name, {}, title, MenuFrame::kPanelOrder);
    UiKit::Label("Text", root->transform(), UiPlace{Vector2(0.5f), Vector2(0.0f), Vector2(900.0f, 300.0f)}, text,
                 UiKit::kBodyFont);
    // The handler captures an engine reference, not the raw pointer, so it can test that the panel
    // still exists before destroying it.
    const engine::Ref<GameObject> panel = root;
    UiKit::MakeButton(
        "BtnClose", root->transform(), MenuFrame::BackPlace(), "Close",
        [panel] {
            if (panel) engine::Object::Destroy(panel.Get());
        },
        root);
    return root;
}
