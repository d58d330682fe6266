// The behaviour every backend shares, run over the in-memory store and the SQLite file.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/log/Debug.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/PreferenceBatch.h"
#include "platform/prefs/PreferenceSamples.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/prefs/TempDir.h"

using namespace engine;

namespace {

struct MemoryBackend {
    static std::unique_ptr<PreferenceStore> Make(const TempDir&) { return std::make_unique<MemoryPreferenceStore>(); }
    static std::unique_ptr<PreferenceStore> Reopen(const TempDir&, std::unique_ptr<PreferenceStore> store) {
        return store;
    }
};

struct SqliteBackend {
    static std::unique_ptr<PreferenceStore> Make(const TempDir& dir) {
        return SqlitePreferenceStore::Open(dir / "profile.db").store;
    }
    static std::unique_ptr<PreferenceStore> Reopen(const TempDir& dir, std::unique_ptr<PreferenceStore> store) {
        store.reset();
        return Make(dir);
    }
};

template <typename Backend>
class PrefsContract : public ::testing::Test {
protected:
    TempDir dir_;
    std::unique_ptr<PreferenceStore> store_ = Backend::Make(dir_);
};

using Backends = ::testing::Types<MemoryBackend, SqliteBackend>;
TYPED_TEST_SUITE(PrefsContract, Backends);

TYPED_TEST(PrefsContract, MissingKeysReadAsTheReadsDefault) {
    ASSERT_NE(this->store_, nullptr);
    const PreferenceStore& store = *this->store_;
    EXPECT_FALSE(store.HasKey("TotalGold"));
    EXPECT_EQ(store.GetInt("TotalGold"), 0);
    EXPECT_EQ(store.GetInt("TotalGold", -1), -1);
    EXPECT_EQ(store.GetFloat("sensitivityValue"), 0.0f);
    EXPECT_EQ(store.GetFloat("sensitivityValue", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("inputname"), "");
    EXPECT_EQ(store.GetString("inputname", "Enter your name"), "Enter your name");
    EXPECT_TRUE(store.Entries().empty());
}

TYPED_TEST(PrefsContract, ValuesReadBackAsWrittenAndListSortedByKey) {
    ASSERT_NE(this->store_, nullptr);
    PreferenceStore& store = *this->store_;
    for (const auto& entry : SampleEntries()) {
        Write(store, entry);
    }
    for (const auto& entry : SampleEntries()) {
        EXPECT_TRUE(store.HasKey(entry.key)) << entry.key;
        EXPECT_EQ(ReadAs(store, entry.key, Unlike(entry.value)), entry.value) << entry.key;
    }
    EXPECT_EQ(store.Entries(), SortedByKey(SampleEntries()));
}

// Every pair of types: the second write replaces value and type, and a read as the old type
// (when it differs) gets the read's default and one warning naming the key.
TYPED_TEST(PrefsContract, AWriteReplacesValueAndTypeAndAMismatchedReadWarnsOnce) {
    ASSERT_NE(this->store_, nullptr);
    PreferenceStore& store = *this->store_;
    const std::vector<PreferenceValue> values{7, 2.5f, std::string("seven")};
    const std::vector<PreferenceValue> otherDefaults{-1, -1.5f, std::string("default")};
    for (std::size_t from = 0; from < values.size(); ++from) {
        for (std::size_t to = 0; to < values.size(); ++to) {
            const std::string key = "key " + std::to_string(from) + std::to_string(to);
            Write(store, {key, values[from]});
            Write(store, {key, values[to]});
            EXPECT_EQ(ReadAs(store, key, otherDefaults[to]), values[to]) << key;
            LogCapture log;
            const PreferenceValue stale = ReadAs(store, key, otherDefaults[from]);
            EXPECT_EQ(stale, from == to ? values[to] : otherDefaults[from]) << key;
            EXPECT_EQ(log.Lines().size(), from == to ? 0u : 1u) << key;
            EXPECT_EQ(log.Count(key), from == to ? 0 : 1) << key;
        }
    }
    EXPECT_EQ(store.Entries().size(), values.size() * values.size());
}

// Inside a batch, even a nested one, reads see each write at once; a key written twice counts
// once; everything is saved when the outermost batch ends.
TYPED_TEST(PrefsContract, ABatchsWritesReadAtOnceAndAreSavedWhenItEnds) {
    ASSERT_NE(this->store_, nullptr);
    {
        PreferenceStore& store = *this->store_;
        const PreferenceBatch purchase(store);
        store.SetInt("TotalGold", 1000);
        {
            const PreferenceBatch ladder(store);
            store.SetInt("Chlng_gunbuy", 1);
        }
        EXPECT_EQ(store.writeCount(), 0);  // nothing handed over before the outermost end
        store.SetInt("TotalGold", 900);
        store.SetInt("PlayerLock5", 1);
        EXPECT_EQ(store.GetInt("TotalGold"), 900);
        EXPECT_TRUE(store.HasKey("Chlng_gunbuy"));
    }
    EXPECT_EQ(this->store_->writeCount(), 3);
    EXPECT_EQ(this->store_->failedWriteCount(), 0);
    EXPECT_TRUE(this->store_->LastWriteSaved());
    const auto reopened = TypeParam::Reopen(this->dir_, std::move(this->store_));
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->Entries(),
              (std::vector<PreferenceEntry>{{"Chlng_gunbuy", 1}, {"PlayerLock5", 1}, {"TotalGold", 900}}));
}

}  // namespace

namespace {

// A reader that skips its reads while the mark stands still must never miss a write, even one
// that stores the value already there, nor take one store for another.
TYPED_TEST(PrefsContract, TheChangeMarkMovesWithEveryWriteAndIsNoOtherStoresMark) {
    ASSERT_NE(this->store_, nullptr);
    PreferenceStore& store = *this->store_;
    std::vector<std::uint64_t> marks{store.changeMark()};
    store.GetInt("TotalGold");
    EXPECT_EQ(store.changeMark(), marks.back()) << "a read moved the mark";
    store.SetInt("TotalGold", 5);
    marks.push_back(store.changeMark());
    store.SetInt("TotalGold", 5);
    marks.push_back(store.changeMark());
    store.SetFloat("sensitivityValue", 2.5f);
    marks.push_back(store.changeMark());
    store.SetString("inputname", "x");
    marks.push_back(store.changeMark());
    marks.push_back(MemoryPreferenceStore().changeMark());
    std::sort(marks.begin(), marks.end());
    EXPECT_EQ(std::adjacent_find(marks.begin(), marks.end()), marks.end()) << "two states share a mark";
}

}  // namespace
