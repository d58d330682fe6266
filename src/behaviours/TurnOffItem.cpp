/*
 * A coroutine started on each activation waits kShownSeconds, then deactivates the object.
 */
#include "behaviours/TurnOffItem.h"

void TurnOffItem::OnEnable() { StartCoroutine(HideLater()); }

engine::Routine TurnOffItem::HideLater() {
    co_await engine::WaitForSeconds(kShownSeconds);
    gameObject().SetActive(false);
}
