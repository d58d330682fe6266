/*
 * Puts the ad tests on common ground: SetUp clears what would survive from one test to the next
 * and registers the manager's template, and StartedManager then adds the networks, has Instance()
 * create the manager and lets time pass. The networks are added before the manager exists, and
 * tests that create it in another way keep that order.
 */
#pragma once
// A headless engine with both simulated ad networks (fill always or never, 0.3 s loads, 1 s
// shows on 0.1 s frames), a fresh profile, and the "AdsManager" template registered.

#include <gtest/gtest.h>

#include <memory>

#include "monetisation/Kro_AdsManager.h"
#include "platform/core/Engine.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/AdNetworkA.h"
#include "platform/services/AdNetworkB.h"
#include "profile/ResourcePaths.h"
#include "support/FreshConstants.h"

class AdsManagerFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.1;

    void SetUp() override {
        test::ResetConstants();
        engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
        // The static instance would otherwise still refer to the manager of the previous test, and
        // Instance() is expected to create a new one here.
        Kro_AdsManager::_instance = nullptr;
        engine::Resources::Register(Paths::AdsManager, [] {
            engine::GameObject* root = engine::GameObject::Create("AdsManager");
            // The three unit ids differ, so a test can tell from a recorded show or a banner which
            // setting was used.
            root->AddComponent<Kro_AdsManager>(Kro_AdsManager::Settings{.bannerID = "pub-test/1000000001",
                                                                        .interstitialID = "pub-test/1000000002",
                                                                        .rewardedAdID = "pub-test/1000000003",
                                                                        .networkBGameId = "1234567"});
            return root;
        });
    }

    // Kept apart from StartedManager for tests that let a scene create the manager. A fill of 1 or
    // 0 makes loading certain or impossible, whatever the seed.
    void AddNetworks(double fillA, double fillB) {
        networkA = &engine.AddSystem(std::make_unique<engine::AdNetworkA>(engine::AdNetworkA::Settings{
            .seed = 3, .fillProbability = fillA, .loadLatencySeconds = 0.3, .showDurationSeconds = 1.0}));
        networkB = &engine.AddSystem(std::make_unique<engine::AdNetworkB>(engine::AdNetworkB::Settings{
            .seed = 3, .fillProbability = fillB, .loadLatencySeconds = 0.3, .showDurationSeconds = 1.0}));
    }

    // The manager from the template, after its start-up loads have been answered.
    Kro_AdsManager& StartedManager(double fillA, double fillB) {
        AddNetworks(fillA, fillB);
        Kro_AdsManager* manager = Kro_AdsManager::Instance();
        EXPECT_NE(manager, nullptr);
        // Well beyond the 0.3 s load time, so a test begins with each first load either ready or
        // failed.
        engine.RunFor(1.5);
        return *manager;
    }

    engine::Engine engine{engine::EngineSettings{.frameSeconds = kFrame}};
    engine::AdNetworkA* networkA = nullptr;
    engine::AdNetworkB* networkB = nullptr;
};
