#include "player/ScreenHold.h"

#include <algorithm>

void ScreenHold::Hold(const engine::Component& screen) {
    // Screens that are gone hold nothing; dropping them keeps the list as short as the screens up.
    std::erase_if(screens_, [](const engine::Ref<const engine::Component>& each) { return !each; });
    screens_.emplace_back(&screen);
}

bool ScreenHold::held() {
    return std::ranges::any_of(screens_, [](const engine::Ref<const engine::Component>& each) { return bool(each); });
}
