/*
 * Mirrors the component's enabled state onto the menu object, if set.
 */
#include "platform/framework/InGameMenu.h"

namespace engine {

void InGameMenu::OnEnable() {
    if (menuObj) menuObj->SetActive(true);
}

void InGameMenu::OnDisable() {
    if (menuObj) menuObj->SetActive(false);
}

}  // namespace engine
