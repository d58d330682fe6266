#pragma once
// UiOperations: what a player (or the bot standing in for one) did to a control: a button
// clicked, a slider slid, a text field's text edited or submitted. Each is announced as it
// begins, before it takes effect, so the control is still there to be named; an operation that
// another one causes (a click handler that slides a slider) is part of the first and is not
// announced. A replay records these and does them again. One hub per engine.

#include <string_view>

#include "platform/core/EngineSystem.h"
#include "platform/core/ListenerList.h"

namespace engine {

class Selectable;

struct UiOperation {
    enum class Kind { Click, Slide, Edit, Submit };
    Kind kind = Kind::Click;
    float value = 0.0f;     // Slide: the value asked for
    std::string_view text;  // Edit: the field's text after it
};

class UiOperations final : public EngineSystem {
public:
    // The running engine's hub.
    static UiOperations& Get();

    ListenerList<Selectable&, const UiOperation&> operated;

    // Held while an operation takes effect: announces it unless it is inside another one.
    class Scope {
    public:
        Scope(Selectable& control, const UiOperation& operation);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

private:
    int depth_ = 0;
};

}  // namespace engine
