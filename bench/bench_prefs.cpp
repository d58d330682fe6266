// Cost of the preference store's game operations: a write to the SQLite file (committed before
// it returns), the same write in memory, and a read, which both backends serve from the mirror.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;

// A profile file in a fresh temporary folder, removed afterwards.
class TemporaryProfile {
public:
    TemporaryProfile() {
        std::string pattern = (fs::temp_directory_path() / "fps-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            folder_ = pattern;
            store_ = engine::SqlitePreferenceStore::Open(folder_ / "profile.db").store;
        }
    }
    ~TemporaryProfile() {
        store_.reset();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    TemporaryProfile(const TemporaryProfile&) = delete;
    TemporaryProfile& operator=(const TemporaryProfile&) = delete;

    engine::PreferenceStore* Store() const { return store_.get(); }

private:
    fs::path folder_;
    std::unique_ptr<engine::SqlitePreferenceStore> store_;
};

// A profile-sized set of keys, so lookups walk a realistic map.
void FillProfile(engine::PreferenceStore& store) {
    for (int key = 0; key < 120; ++key) {
        store.SetInt("Chlng_" + std::to_string(key), key);
    }
}

void SetIntLoop(benchmark::State& state, engine::PreferenceStore& store) {
    FillProfile(store);
    int gold = 0;
    for (auto _ : state) {
        store.SetInt("TotalGold", ++gold);
    }
}

void BM_SetInt_Sqlite(benchmark::State& state) {
    const TemporaryProfile profile;
    if (profile.Store() == nullptr) {
        state.SkipWithError("cannot open a profile in the temporary folder");
        return;
    }
    SetIntLoop(state, *profile.Store());
}

void BM_SetInt_Memory(benchmark::State& state) {
    engine::MemoryPreferenceStore store;
    SetIntLoop(state, store);
}

void BM_GetInt_Sqlite(benchmark::State& state) {
    const TemporaryProfile profile;
    if (profile.Store() == nullptr) {
        state.SkipWithError("cannot open a profile in the temporary folder");
        return;
    }
    engine::PreferenceStore& store = *profile.Store();
    FillProfile(store);
    store.SetInt("TotalGold", 1000);
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.GetInt("TotalGold"));
    }
}

}  // namespace

BENCHMARK(BM_SetInt_Sqlite);
BENCHMARK(BM_SetInt_Memory);
BENCHMARK(BM_GetInt_Sqlite);

BENCHMARK_MAIN();
