#pragma once
// UiKit: the few interface pieces every screen of the game is made of (a canvas, panels,
// labels, pictures and buttons), each a RectTransform with its Image or Text, so a renderer can
// draw them and the bot can find and press them by name.

#include <functional>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/MathTypes.h"

namespace engine {
class Button;
class GameObject;
class Image;
class InputField;
class Object;
class Slider;
class Text;
class Transform;
}  // namespace engine

// Where an element sits: its pivot (a fraction of its own size) at `position` pixels from the
// `anchor` point of its parent (0,0 bottom-left, 1,1 top-right), `size` pixels large.
struct UiPlace {
    engine::Vector2 anchor{0.5f};
    engine::Vector2 position{0.0f};
    engine::Vector2 size{100.0f, 100.0f};
    engine::Vector2 pivot{0.5f};
};

// The three amounts a player holds; each has one colour and one icon wherever it is shown.
enum class Currency { Gold, Gems, Cash };

class UiKit {
public:
    // The layout grid at the reference size (1280x720): margins to the canvas's edges, the space
    // between controls, a button's height (a finger's target) and the text sizes.
    static constexpr float kMargin = 24.0f;
    static constexpr float kGap = 16.0f;
    static constexpr float kButtonHeight = 56.0f;
    static constexpr int kTitleFont = 40;
    static constexpr int kHeadingFont = 32;  // a weapon's name, a popup
    static constexpr int kButtonFont = 24;
    static constexpr int kBodyFont = 20;

    // The empty part of a progress bar.
    static constexpr engine::Color kProgressTrack{0.1f, 0.1f, 0.1f, 0.9f};
    // What an overlay lays over the screen below it, and the opaque panel its controls sit on.
    static constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
    static constexpr engine::Color kPanel{0.1f, 0.12f, 0.15f, 1.0f};

    // An element pinned by the point `corner` of itself to the same point of its parent, `offset`
    // pixels away (a top-right corner at (1,1) with offset (-24,-24) keeps a 24 px margin).
    static UiPlace Pinned(engine::Vector2 corner, engine::Vector2 offset, engine::Vector2 size) {
        return UiPlace{corner, offset, size, corner};
    }
    // A place inside a parent of `size`, covering it.
    static UiPlace Inside(engine::Vector2 size) { return UiPlace{engine::Vector2(0.5f), engine::Vector2(0.0f), size}; }

    static engine::Color ColourOf(Currency currency);
    // Makes `element` reach from `top` pixels below its parent's top to `bottom` pixels above its
    // bottom, whatever the parent's height (a list that shows more rows on a taller window).
    static void SpanHeight(engine::GameObject& element, float top, float bottom);

    // A screen root: a Canvas drawn above those with a lower `sortingOrder`.
    static engine::GameObject* Canvas(std::string name, int sortingOrder, engine::Transform* parent = nullptr);
    // An element stretched over its whole parent, with a plain image of `color` that takes no taps.
    static engine::Image* FullScreen(std::string name, engine::Transform& parent, engine::Color color);
    // A full-screen backdrop of `color` that takes every tap not on a control drawn above it,
    // so nothing below the overlay shows through or answers.
    static engine::Image* Backdrop(engine::Transform& parent, engine::Color color);
    // An overlay's base on `root`: a dimming backdrop (see Backdrop) and the opaque "Panel" of
    // `size` in the middle that its controls sit on.
    static engine::Transform& DimmedPanel(engine::Transform& root, engine::Vector2 size);
    // An empty layout group covering its parent.
    static engine::GameObject* Group(std::string name, engine::Transform& parent);
    static engine::Image* Picture(std::string name, engine::Transform& parent, UiPlace place, engine::Color color,
                                  std::string sprite = {});
    static engine::Text* Label(std::string name, engine::Transform& parent, UiPlace place, std::string text,
                               int fontSize = 24, engine::Color color = engine::Color::white);
    // A label showing an amount of `currency`, in its colour, with the currency's "Icon" as its
    // child just left of its box.
    static engine::Text* Amount(std::string name, engine::Transform& parent, UiPlace place, Currency currency,
                                std::string text, int fontSize = kButtonFont);
    // Gives `button` the icon of the `currency` it pays or costs, inside its left edge.
    static void CurrencyIcon(engine::Button& button, Currency currency);
    // A button with a "Label" child showing `caption`; a click runs `onClick` while `owner`
    // (the component it calls) exists.
    static engine::Button* MakeButton(std::string name, engine::Transform& parent, UiPlace place, std::string caption,
                                      std::function<void()> onClick, const engine::Object* owner);
    // A button with no caption: its children are the caller's (a level button's two looks).
    static engine::Button* BareButton(std::string name, engine::Transform& parent, UiPlace place,
                                      std::function<void()> onClick, const engine::Object* owner);
    // A captioned button with no click of its own: a component on it listens (a rewarded video).
    static engine::Button* UnboundButton(std::string name, engine::Transform& parent, UiPlace place,
                                         std::string caption);
    // A button whose click runs `action` on `target` while `target` exists.
    template <typename T>
    static engine::Button* ActionButton(std::string name, engine::Transform& parent, UiPlace place, std::string caption,
                                        T& target, void (T::*action)()) {
        T* component = &target;
        std::function<void()> click = [component, action] { (component->*action)(); };
        const engine::Object* owner = component;
        return MakeButton(std::move(name), parent, place, std::move(caption), std::move(click), owner);
    }
    // A progress bar: a picture of `color` whose fill amount starts empty.
    static engine::Image* Bar(std::string name, engine::Transform& parent, UiPlace place, engine::Color color);
    // A read-only gauge from 0 to 1 over a dark track, starting at 0.
    static engine::Slider* Gauge(std::string name, engine::Transform& parent, UiPlace place, engine::Color color);
    // A one-line text entry with a `placeholder` label behind its "Text" child, which shows what
    // is typed.
    static engine::InputField* TextEntry(std::string name, engine::Transform& parent, UiPlace place,
                                         std::string placeholder);
    // A button whose click runs `press(target)` while `target` exists: an operation with its
    // argument, written as a captureless lambda.
    template <typename T>
    static engine::Button* PressButton(std::string name, engine::Transform& parent, UiPlace place, std::string caption,
                                       T& target, void (*press)(T&)) {
        T* component = &target;
        std::function<void()> click = [component, press] { press(*component); };
        const engine::Object* owner = component;
        return MakeButton(std::move(name), parent, place, std::move(caption), std::move(click), owner);
    }
    // A message panel (inactive) whose first child is its text.
    static engine::GameObject* MessagePanel(std::string name, engine::Transform& parent, UiPlace place);
    // The inactive "Loading..." overlay a screen shows while it leaves.
    static engine::GameObject* LoadingPanel(engine::Transform& parent);

private:
    static engine::GameObject& Element(std::string name, engine::Transform& parent, UiPlace place);
    static engine::Button& PlainButton(std::string name, engine::Transform& parent, UiPlace place);
};
