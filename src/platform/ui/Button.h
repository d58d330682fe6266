#pragma once
// A push button. Click is what a player's tap (or the bot standing in for one) does.

#include "platform/core/ListenerList.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
public:
    ListenerList<> onClick;

    // Runs the click listeners and returns true, or does nothing and returns false when the
    // button cannot be operated (see Selectable).
    bool Click();
};

}  // namespace engine
