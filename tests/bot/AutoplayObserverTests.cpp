// The observer's watch over the soldiers, in a scene of a roster and the soldiers a test places:
// each soldier is announced once, in the order they came, and what the observer keeps to know
// them stays as small as the living, however many have fallen.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "bot/Autoplay.h"
#include "bot/AutoplayObserver.h"
#include "bot/Transcript.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/world/NpcHealth.h"
#include "platform/world/NpcRoster.h"
#include "platform/world/SoldierBuilder.h"
#include "support/FreshConstants.h"

namespace {

class ObservedSoldiers : public ::testing::Test {
protected:
    ObservedSoldiers() {
        test::ResetConstants();
        engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
        engine_.AddSystem(std::make_unique<engine::AnalyticsClient>());
        engine::GameObject::Create("NPC Manager")->AddComponent<engine::NpcRoster>();
        observer_.emplace(transcript_);
    }

    engine::GameObject* Place(float x) { return builder_.Build(engine::Vector3(x, 0.0f, 10.0f)); }
    static void Kill(engine::GameObject& soldier) {
        soldier.GetComponent<engine::NpcHealth>()->ApplyDamage(1000.0f, engine::Vector3(0, 0, 1), engine::Vector3(0),
                                                               nullptr, true, false);
    }
    void Frame() {
        engine_.Step(Autoplay::kFrameSeconds);
        observer_->Observe();
    }
    int Placed() const {
        std::istringstream lines(out_.str());
        int placed = 0;
        for (std::string line; std::getline(lines, line);) {
            if (line.find("soldier " + std::to_string(placed + 1) + " placed at") != std::string::npos) ++placed;
        }
        return placed;
    }

    static engine::EngineSettings Frames() {
        engine::EngineSettings settings;
        settings.frameSeconds = Autoplay::kFrameSeconds;
        return settings;
    }

    engine::Engine engine_{Frames()};
    engine::SoldierBuilder builder_;
    std::ostringstream out_;
    Transcript transcript_{out_, false};
    std::optional<AutoplayObserver> observer_;  // made once the store is in place, gone before the engine
};

// Wave after wave the fallen stay in the scene as bodies; the observer lets them go.
TEST_F(ObservedSoldiers, KeepsOnlyTheLivingOfEverySoldierItAnnounced) {
    engine::GameObject* standing = Place(-5.0f);
    Frame();
    for (int wave = 0; wave < 40; ++wave) {
        engine::GameObject* soldier = Place(static_cast<float>(wave % 8));
        Frame();
        Kill(*soldier);
        Frame();
    }
    EXPECT_EQ(Placed(), 41);
    EXPECT_EQ(observer_->soldiersKept(), 1U);
    Kill(*standing);
    Frame();
    EXPECT_EQ(observer_->soldiersKept(), 0U);
}

// A living soldier that is disabled leaves the roster and joins it again when enabled: it was
// placed once.
TEST_F(ObservedSoldiers, AnnouncesASoldierThatRejoinsTheRosterOnce) {
    engine::GameObject* soldier = Place(0.0f);
    Frame();
    soldier->SetActive(false);
    Frame();
    soldier->SetActive(true);
    Place(2.0f);
    Frame();
    EXPECT_EQ(Placed(), 2) << out_.str();
}

}  // namespace
