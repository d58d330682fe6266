/*
 * Starts a coroutine that waits in real time, then destroys the popup's whole object.
 */
#include "content/PopupLifetime.h"

#include "platform/core/GameObject.h"

void PopupLifetime::Start() { StartCoroutine(Expire(seconds), "Expire"); }

engine::Routine PopupLifetime::Expire(float wait) {
    co_await engine::WaitForSecondsRealtime(wait);
    Destroy(&gameObject());
}
