#pragma once
// A level session's player for the pickup tests: the framework's player with FPSPlayer on its
// root, reached through the level session as the scene's pickups reach it, and an inventory
// widened to `slots` weapons (slot n has weapon number n).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/framework/PlayerBuilder.h"
#include "platform/framework/WeaponInventory.h"
#include "platform/framework/WeaponUnit.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "player/FPSPlayer.h"
#include "profile/Constants.h"
#include "session/GameManager.h"
#include "support/Frames.h"
#include "support/FreshConstants.h"

namespace test {

class PickupTest : public ::testing::Test {
protected:
    explicit PickupTest(int slots = 7) : engine(FramesAt50Hz()) {
        ResetConstants();
        engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
        root = engine::PlayerBuilder{}.Build({0, 1, 0});
        player = root->AddComponent<FPSPlayer>();
        player->removeTemplateRoot = false;
        inventory = root->GetComponentInChildren<engine::WeaponInventory>(true);
        while (static_cast<int>(inventory->weaponOrder.size()) < slots) {
            const int slot = static_cast<int>(inventory->weaponOrder.size());
            engine::GameObject* weapon =
                engine::GameObject::Create("Weapon " + std::to_string(slot), &inventory->transform());
            weapon->AddComponent<engine::WeaponUnit>()->weaponNumber = slot;
            weapon->SetActive(false);
            inventory->weaponOrder.push_back(weapon);
        }
        engine::GameObject* sessionObject = engine::GameObject::Create("GameManager");
        sessionObject->SetActive(false);  // a session that never opens a level: it only names the player
        auto* session = sessionObject->AddComponent<GameManager>();
        session->fpsPlayerComponent = player;
        GameManager::Instance = session;
        engine.RunFor(0.6);
    }

    engine::WeaponUnit& Unit(int slot) const { return *inventory->UnitAt(slot); }

    int Played(const std::string& clip) const {
        int count = 0;
        for (const auto& play : engine::AudioSystem::Current().started()) count += play.clip == clip;
        return count;
    }

    engine::Engine engine;
    engine::GameObject* root = nullptr;
    FPSPlayer* player = nullptr;
    engine::WeaponInventory* inventory = nullptr;
};

}  // namespace test
