/*
 * Answers the Stomp message with a shake at the object's current position and reports other names
 * as unhandled.
 */
#include "behaviours/ShakeTrigger.h"

#include "platform/kits/ScreenShaker.h"

void ShakeTrigger::Stomp() { engine::ScreenShaker::ShakeBounce(shakeParams, transform().position()); }

bool ShakeTrigger::OnMessage(std::string_view name, const std::any& /*argument*/) {
    if (name != "Stomp") return false;
    Stomp();
    return true;
}
