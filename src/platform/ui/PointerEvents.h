#pragma once
// The pointer notifications of an interface element (a weapon-wheel slot, a 3D view that
// reacts to presses). Game components subscribe to the lists; the pointer driver (a window's
// hit test later, the bot now) calls the operations, which are refused (false) while the
// element cannot be operated (see Selectable).

#include "platform/core/ListenerList.h"
#include "platform/ui/Selectable.h"

namespace engine {

class PointerEvents : public Selectable {
public:
    ListenerList<> onPointerEnter;
    ListenerList<> onPointerExit;
    ListenerList<> onPointerDown;
    ListenerList<> onPointerUp;

    bool Enter() { return Notify(onPointerEnter); }
    bool Exit() { return Notify(onPointerExit); }
    bool Down() { return Notify(onPointerDown); }
    bool Up() { return Notify(onPointerUp); }

private:
    bool Notify(ListenerList<>& listeners) {
        if (!IsInteractable()) return false;
        listeners.Invoke();
        return true;
    }
};

}  // namespace engine
