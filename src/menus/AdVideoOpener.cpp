/*
 * Subscribes at Start to the started event of both ad networks and, for each show that starts,
 * instantiates an overlay and hands it the playback together with the same AdPlaybacks, whose
 * ended event the overlay waits for.
 */
#include "menus/AdVideoOpener.h"

#include "menus/AdVideoListener.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/services/AdNetworkA.h"
#include "platform/services/AdNetworkB.h"
#include "profile/ResourcePaths.h"

void AdVideoOpener::Start() {
    Follow(engine::AdNetworkA::Current().playbacks);
    Follow(engine::AdNetworkB::Current().playbacks);
}

void AdVideoOpener::Follow(engine::AdPlaybacks& shows) {
    // The list is captured by reference, so it must outlive this subscription.
    shows.started.AddListener([&shows](const engine::AdPlayback& playback) { Open(playback, shows); }, this);
}

void AdVideoOpener::Open(const engine::AdPlayback& playback, engine::AdPlaybacks& shows) {
    engine::GameObject* root = engine::Resources::Instantiate(Paths::AdVideo);
    AdVideoListener* overlay = root ? root->GetComponent<AdVideoListener>() : nullptr;
    if (overlay == nullptr) return;
    engine::Object::DontDestroyOnLoad(root);
    overlay->Play(playback, shows);
}
