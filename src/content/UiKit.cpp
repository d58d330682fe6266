/*
 * Builds interface elements as GameObjects under a given parent and hands each one back so that
 * callers can adjust it further. Pieces placed by a UiPlace go through Element, while those that
 * cover their parent go through Stretch; both add the RectTransform themselves. Pictures, labels
 * and buttons are layered on these two, and panels, gauges and text entries combine those in turn.
 * Some child names matter to the code, as CurrencyIcon looks a caption up by its name. Nothing is
 * remembered between calls.
 */
#include "content/UiKit.h"

#include <array>
#include <cstddef>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using engine::GameObject;
using engine::Vector2;

namespace {

constexpr engine::Color kButtonColor{0.15f, 0.18f, 0.22f, 1.0f};
constexpr engine::Color kPanelColor{0.0f, 0.0f, 0.0f, 0.85f};
// Side of the square currency icon in pixels. CurrencyIcon also moves the caption by this amount,
// so icon and caption stay in step when it changes.
constexpr float kIconSize = 32.0f;
constexpr engine::Color kTrackColor{0.08f, 0.08f, 0.1f, 0.9f};
constexpr engine::Color kFieldColor{0.95f, 0.95f, 0.95f, 1.0f};
constexpr engine::Color kPlaceholderColor{0.4f, 0.4f, 0.4f, 1.0f};  // 4.5:1 on the field

// With the anchors on opposite corners of the parent, sizeDelta is the difference from the
// parent's size, so zero means an exact fit at any size. Call it on a fresh object: it adds a
// RectTransform and does not look for an existing one.
engine::RectTransform& Stretch(GameObject& object) {
    auto* rect = object.AddComponent<engine::RectTransform>();
    rect->anchorMin = Vector2(0.0f);
    rect->anchorMax = Vector2(1.0f);
    rect->sizeDelta = Vector2(0.0f);
    return *rect;
}

}  // namespace

GameObject* UiKit::Canvas(std::string name, int sortingOrder, engine::Transform* parent) {
    GameObject* root = GameObject::Create(std::move(name), parent);
    root->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    root->AddComponent<engine::RectTransform>();
    return root;
}

engine::Image* UiKit::FullScreen(std::string name, engine::Transform& parent, engine::Color color) {
    GameObject* object = GameObject::Create(std::move(name), &parent);
    Stretch(*object);
    auto* image = object->AddComponent<engine::Image>();
    image->color = color;
    image->raycastTarget = false;  // overlays and backdrops let taps through to the controls
    return image;
}

engine::Image* UiKit::Backdrop(engine::Transform& parent, engine::Color color) {
    engine::Image* backdrop = FullScreen("Backdrop", parent, color);
    // FullScreen has just switched taps off, so this has to come after it.
    backdrop->raycastTarget = true;
    return backdrop;
}

// The backdrop is created before the panel, so the panel is the later sibling and is drawn over
// the dimming. The panel's transform is returned, not the root's, so that controls are parented to
// the panel.
engine::Transform& UiKit::DimmedPanel(engine::Transform& root, Vector2 size) {
    Backdrop(root, kDim);
    return Picture("Panel", root, Inside(size), kPanel)->transform();
}

// Only the vertical values change; the horizontal layout stays as it was. With the pivot on the
// top edge, the position places that edge and the negative sizeDelta shortens the stretch. In a
// parent 720 high, top 100 and bottom 24 give a sizeDelta of -124: the element is 596 high and
// ends 24 above the parent's bottom. The element must already have a RectTransform.
void UiKit::SpanHeight(GameObject& element, float top, float bottom) {
    auto* rect = element.GetComponent<engine::RectTransform>();
    rect->anchorMin.y = 0.0f;
    rect->anchorMax.y = 1.0f;
    rect->pivot.y = 1.0f;
    rect->anchoredPosition.y = -top;
    rect->sizeDelta.y = -(top + bottom);
}

engine::Color UiKit::ColourOf(Currency currency) {
    switch (currency) {
        case Currency::Gold:
            return engine::Color(1.0f, 0.82f, 0.2f, 1.0f);
        case Currency::Gems:
            return engine::Color(0.35f, 0.85f, 1.0f, 1.0f);
        case Currency::Cash:
            return engine::Color(0.45f, 0.9f, 0.45f, 1.0f);
    }
    // Reached only by a value outside the enumerators. A new currency needs a case here and an
    // entry in kCurrencySprites.
    return engine::Color::white;
}

GameObject* UiKit::Group(std::string name, engine::Transform& parent) {
    GameObject* object = GameObject::Create(std::move(name), &parent);
    Stretch(*object);
    return object;
}

// An element has a single anchor point, so sizeDelta is its actual size. For example, a 200x56
// place pinned to corner (1,1) with offset (-24,-24) in a 1280x720 parent covers x 1056 to 1256
// and y 640 to 696.
GameObject& UiKit::Element(std::string name, engine::Transform& parent, UiPlace place) {
    GameObject* object = GameObject::Create(std::move(name), &parent);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetAnchors(place.anchor);
    rect->pivot = place.pivot;
    rect->anchoredPosition = place.position;
    rect->sizeDelta = place.size;
    return *object;
}

// Leaves raycastTarget as the Image component sets it; callers that want a purely decorative
// picture switch it off on the result.
engine::Image* UiKit::Picture(std::string name, engine::Transform& parent, UiPlace place, engine::Color color,
                              std::string sprite) {
    auto* image = Element(std::move(name), parent, place).AddComponent<engine::Image>();
    image->color = color;
    image->sprite = std::move(sprite);
    return image;
}

engine::Text* UiKit::Label(std::string name, engine::Transform& parent, UiPlace place, std::string text, int fontSize,
                           engine::Color color) {
    auto* label = Element(std::move(name), parent, place).AddComponent<engine::Text>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->color = color;
    // A caption lies over its button, so it must let the tap through to it.
    label->raycastTarget = false;
    return label;
}

namespace {

// Indexed by the enum's value, so the order must match Currency: Gems is 1 and gives "gems".
constexpr std::array kCurrencySprites{"gold", "gems", "cash"};

// at() throws std::out_of_range for a value with no entry, where ColourOf falls back to white.
const char* SpriteOf(Currency currency) { return kCurrencySprites.at(static_cast<std::size_t>(currency)); }

}  // namespace

// Call it once per button and after the caption exists: a second call would add another icon and
// shift the caption again.
void UiKit::CurrencyIcon(engine::Button& button, Currency currency) {
    constexpr float kInset = 12.0f;
    const UiPlace icon{Vector2(0.0f, 0.5f), Vector2(kInset, 0.0f), Vector2(kIconSize), Vector2(0.0f, 0.5f)};
    Picture("Icon", button.transform(), icon, ColourOf(currency), SpriteOf(currency))->raycastTarget = false;
    // The caption keeps to the part of the button right of the icon.
    if (engine::Transform* caption = button.transform().Find("Label")) {
        auto* rect = caption->GetComponent<engine::RectTransform>();
        // Half the taken width goes into the shift and all of it off the size, so with a centred
        // pivot the right edge stays put. On a button 200 wide, the 44 pixels taken move the
        // centre from 100 to 122 and cut the width to 156, so the caption runs from 44 to 200.
        rect->anchoredPosition.x += (kInset + kIconSize) / 2.0f;
        rect->sizeDelta.x -= kInset + kIconSize;
    }
}

engine::Text* UiKit::Amount(std::string name, engine::Transform& parent, UiPlace place, Currency currency,
                            std::string text, int fontSize) {
    engine::Text* amount = Label(std::move(name), parent, place, std::move(text), fontSize, ColourOf(currency));
    // Anchored to the label's left edge by its own right edge, the icon covers 40 to 8 pixels left
    // of the box, so the caller's place needs that much free space beside it.
    const UiPlace icon{Vector2(0.0f, 0.5f), Vector2(-8.0f, 0.0f), Vector2(kIconSize), Vector2(1.0f, 0.5f)};
    Picture("Icon", amount->transform(), icon, ColourOf(currency), SpriteOf(currency))->raycastTarget = false;
    return amount;
}

engine::Button& UiKit::PlainButton(std::string name, engine::Transform& parent, UiPlace place) {
    GameObject& object = Element(std::move(name), parent, place);
    object.AddComponent<engine::Image>()->color = kButtonColor;
    return *object.AddComponent<engine::Button>();
}

engine::Button* UiKit::BareButton(std::string name, engine::Transform& parent, UiPlace place,
                                  std::function<void()> onClick, const engine::Object* owner) {
    engine::Button& button = PlainButton(std::move(name), parent, place);
    button.onClick.AddListener(std::move(onClick), owner);
    return &button;
}

engine::Button* UiKit::UnboundButton(std::string name, engine::Transform& parent, UiPlace place, std::string caption) {
    engine::Button& button = PlainButton(std::move(name), parent, place);
    // The name "Label" is what CurrencyIcon searches for. The caption box is as large as the
    // button and centred on it.
    Label("Label", button.transform(), UiPlace{Vector2(0.5f), Vector2(0.0f), place.size}, std::move(caption));
    return &button;
}

engine::Button* UiKit::MakeButton(std::string name, engine::Transform& parent, UiPlace place, std::string caption,
                                  std::function<void()> onClick, const engine::Object* owner) {
    engine::Button* button = UnboundButton(std::move(name), parent, place, std::move(caption));
    button->onClick.AddListener(std::move(onClick), owner);
    return button;
}

engine::Image* UiKit::Bar(std::string name, engine::Transform& parent, UiPlace place, engine::Color color) {
    engine::Image* bar = Picture(std::move(name), parent, place, color);
    bar->raycastTarget = false;
    bar->SetFillAmount(0.0f);
    return bar;
}

engine::Slider* UiKit::Gauge(std::string name, engine::Transform& parent, UiPlace place, engine::Color color) {
    GameObject& object = Element(std::move(name), parent, place);
    object.AddComponent<engine::Image>()->color = kTrackColor;
    Picture("Fill", object.transform(), UiPlace{Vector2(0.5f), Vector2(0.0f), place.size}, color)->raycastTarget =
        false;
    auto* gauge = object.AddComponent<engine::Slider>();
    gauge->interactable = false;  // it shows a value; the player does not drag it
    // Sets the starting value without raising the slider's change event.
    gauge->SetValueWithoutNotify(0.0f);
    return gauge;
}

engine::InputField* UiKit::TextEntry(std::string name, engine::Transform& parent, UiPlace place,
                                     std::string placeholder) {
    GameObject& object = Element(std::move(name), parent, place);
    object.AddComponent<engine::Image>()->color = kFieldColor;
    const UiPlace inside{Vector2(0.5f), Vector2(0.0f), place.size};
    // Created before "Text" so that it lies behind it; both use the same place, so typed text
    // lines up with the placeholder.
    Label("Placeholder", object.transform(), inside, std::move(placeholder), 24, kPlaceholderColor);
    auto* field = object.AddComponent<engine::InputField>();
    field->textComponent = Label("Text", object.transform(), inside, {}, 24, engine::Color::black);
    return field;
}

GameObject* UiKit::MessagePanel(std::string name, engine::Transform& parent, UiPlace place) {
    GameObject& panel = Element(std::move(name), parent, place);
    auto* plate = panel.AddComponent<engine::Image>();
    plate->color = kPanelColor;
    plate->raycastTarget = false;  // a message over a screen never takes the taps meant for it
    // The text box is one kGap narrower on each side: a panel 400 wide gives a box of 368. Its
    // height is the panel's own.
    Label("Message", panel.transform(), Inside(place.size - Vector2(2.0f * kGap, 0.0f)), {}, kBodyFont);
    panel.SetActive(false);
    return &panel;
}

GameObject* UiKit::LoadingPanel(engine::Transform& parent) {
    // FullScreen returns an Image that ignores taps, so the next line turns them on; the panel
    // itself is the object that carries this Image.
    engine::Image* cover = FullScreen("LoadingPanel", parent, engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    cover->raycastTarget = true;  // a leaving screen takes no more taps
    GameObject& panel = cover->gameObject();
    Label("Text", panel.transform(), Inside(Vector2(400.0f, 56.0f)), "Loading...", kTitleFont);
    panel.SetActive(false);
    return &panel;
}
