// The game's state hash over a real level: two runs of one seed hash alike on every frame, a
// changed field changes the hash and the dump names it, and hashing a frame allocates nothing.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bot/Autoplay.h"
#include "bot/FrameDriver.h"
#include "bot/StateDump.h"
#include "bot/StateHash.h"
#include "content/GameContent.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/framework/WeaponInventory.h"
#include "platform/framework/WeaponUnit.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "support/AllocationCounter.h"
#include "support/FreshConstants.h"

namespace {

using Depth = engine::GameState::Depth;

// Steps the bot's level and hashes every frame after the step: quick on each, full on every
// 60th. On `dumpFrame` it writes the full dump, after `tamper` ran if one is set.
class HashingDriver final : public FrameDriver {
public:
    void Frame(engine::Engine& engine, double seconds) override {
        engine.Step(seconds);
        const int frame = engine::Time::frameCount();
        const test::AllocationCounter counter;
        const std::uint64_t hash = hash_.Of(Depth::Quick);
        quickAllocations += counter.count();
        quick.push_back(hash);
        if (frame % 60 == 0) full.push_back(hash_.Of(Depth::Full));
        if (frame == dumpFrame) {
            if (tamper) tamper();
            StateDump(dump).Write(Depth::Full);
        }
    }

    std::vector<std::uint64_t> quick;
    std::vector<std::uint64_t> full;
    long quickAllocations = 0;
    int dumpFrame = -1;
    std::function<void()> tamper;
    std::ostringstream dump;

private:
    StateHash hash_;
};

class StateHashTest : public ::testing::Test {
protected:
    // Level 1 of the first mode, seed 1, for `seconds` of game time.
    static void Play(HashingDriver& driver, double seconds) {
        test::ResetConstants();
        engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
        AutoplayOptions options;
        options.maxSeconds = seconds;
        options.driver = &driver;
        std::ostringstream transcript;
        Autoplay::Run(options, transcript, [] { GameContent::Register(); });
    }

    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(StateHashTest, TwoRunsOfOneSeedHashAlikeOnEveryFrame) {
    HashingDriver first;
    HashingDriver second;
    Play(first, 12.0);
    Play(second, 12.0);
    ASSERT_GT(first.quick.size(), 600u);
    EXPECT_EQ(first.quick, second.quick);
    EXPECT_EQ(first.full, second.full);
    // The state moves: a hash that never changed would hash nothing.
    EXPECT_NE(first.quick.front(), first.quick.back());
    EXPECT_NE(first.full.front(), first.full.back());
    EXPECT_EQ(first.quickAllocations, 0) << "the per-frame hash allocated";
}

TEST_F(StateHashTest, AChangedFieldChangesTheDumpInThatFieldAlone) {
    HashingDriver plain;
    HashingDriver tampered;
    plain.dumpFrame = tampered.dumpFrame = 300;
    tampered.tamper = [] {
        auto* inventory = engine::GameObject::FindObjectOfType<engine::WeaponInventory>();
        ASSERT_TRUE(inventory != nullptr && inventory->CurrentUnit() != nullptr);
        inventory->CurrentUnit()->ammo += 1;
    };
    Play(plain, 6.0);
    Play(tampered, 6.0);
    const auto before = Lines(plain.dump.str());
    const auto after = Lines(tampered.dump.str());
    ASSERT_EQ(before.size(), after.size());
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i] != after[i]) changed.push_back(i);
    }
    ASSERT_EQ(changed.size(), 1u) << "one object changed";
    auto was = nlohmann::json::parse(before[changed.front()]);
    auto now = nlohmann::json::parse(after[changed.front()]);
    auto& ammo = now["parts"]["engine::WeaponUnit"]["ammo"];
    EXPECT_EQ(ammo, was["parts"]["engine::WeaponUnit"]["ammo"].get<double>() + 1) << after[changed.front()];
    ammo = was["parts"]["engine::WeaponUnit"]["ammo"];
    EXPECT_EQ(now, was) << "only the ammunition differs";
}

}  // namespace
