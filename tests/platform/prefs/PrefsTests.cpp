/*
 * Installs a preference store, then null, checking through Prefs() which store answers each time.
 */
#include <gtest/gtest.h>

#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Prefs.h"

using namespace engine;

namespace {

TEST(PrefsAccessor, ServesTheInstalledStoreAndFallsBackToAFreshMemoryStore) {
    auto installed = std::make_unique<MemoryPreferenceStore>();
    // Taken before the move, which leaves `installed` null.
    const PreferenceStore* expected = installed.get();
    UsePreferenceStore(std::move(installed));
    EXPECT_EQ(&Prefs(), expected);
    Prefs().SetInt("TotalGold", 1000);

    UsePreferenceStore(nullptr);
    EXPECT_NE(&Prefs(), expected);
    // The 1000 went into the earlier store.
    EXPECT_FALSE(Prefs().HasKey("TotalGold"));
}

}  // namespace
