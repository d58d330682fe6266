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

// Where an element sits: its pivot at `position` pixels from the `anchor` point of its parent
// (0,0 bottom-left, 1,1 top-right), `size` pixels large.
struct UiPlace {
    engine::Vector2 anchor{0.5f};
    engine::Vector2 position{0.0f};
    engine::Vector2 size{100.0f, 100.0f};
};

class UiKit {
public:
    // The empty part of a progress bar.
    static constexpr engine::Color kProgressTrack{0.1f, 0.1f, 0.1f, 0.9f};

    // A screen root: a Canvas drawn above those with a lower `sortingOrder`.
    static engine::GameObject* Canvas(std::string name, int sortingOrder, engine::Transform* parent = nullptr);
    // An element stretched over its whole parent, with a plain image of `color` that takes no taps.
    static engine::Image* FullScreen(std::string name, engine::Transform& parent, engine::Color color);
    // An empty layout group covering its parent.
    static engine::GameObject* Group(std::string name, engine::Transform& parent);
    static engine::Image* Picture(std::string name, engine::Transform& parent, UiPlace place, engine::Color color,
                                  std::string sprite = {});
    static engine::Text* Label(std::string name, engine::Transform& parent, UiPlace place, std::string text,
                               int fontSize = 24, engine::Color color = engine::Color::white);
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
