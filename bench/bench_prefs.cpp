// Cost of the preference store's game operations: a write to the SQLite file (committed before
// it returns) beside its baseline, a raw prepared upsert on the same file with the same settings;
// a game action's batch of writes; the same write in memory; and a read, which both backends
// serve from the mirror. Every write benchmark reports its heap allocations (malloc counted,
// which SQLite calls directly); those on the file also the size its write-ahead log ends at.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/PreferenceBatch.h"
#include "platform/prefs/SqlitePreferenceStore.h"

// glibc's own allocator under the program's malloc, so every allocation of every library is seen.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void __libc_free(void* memory);
}

namespace {

std::atomic<long> allocations{0};
std::atomic<long> allocatedBytes{0};

void Counted(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    allocatedBytes.fetch_add(static_cast<long>(size), std::memory_order_relaxed);
}

}  // namespace

extern "C" {
void* malloc(std::size_t size) {
    Counted(size);
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    Counted(count * size);
    return __libc_calloc(count, size);
}
void* realloc(void* memory, std::size_t size) {
    Counted(size);
    return __libc_realloc(memory, size);
}
void free(void* memory) { __libc_free(memory); }
}

namespace {

namespace fs = std::filesystem;

// A profile-sized set of keys, so lookups walk a realistic map.
void FillProfile(engine::PreferenceStore& store) {
    for (int key = 0; key < 120; ++key) {
        store.SetInt("Chlng_" + std::to_string(key), key);
    }
}

// A profile file in a fresh temporary folder, removed afterwards.
class TemporaryProfile {
public:
    TemporaryProfile() {
        std::string pattern = (fs::temp_directory_path() / "fps-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            folder_ = pattern;
            store_ = engine::SqlitePreferenceStore::Open(File()).store;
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
    // The store holding a profile-sized set of keys; null, the benchmark skipped, when the
    // temporary folder took no profile.
    engine::PreferenceStore* FilledStoreOrSkip(benchmark::State& state) const {
        if (store_ == nullptr) {
            state.SkipWithError("cannot open a profile in the temporary folder");
            return nullptr;
        }
        FillProfile(*store_);
        return store_.get();
    }
    fs::path File() const { return folder_ / "profile.db"; }
    // The write-ahead log's size in kilobytes as it stands.
    double LogKilobytes() const {
        std::error_code missing;
        const std::uintmax_t size = fs::file_size(folder_ / "profile.db-wal", missing);
        return missing ? 0.0 : static_cast<double>(size) / 1024.0;
    }
    void Close() { store_.reset(); }

private:
    fs::path folder_;
    std::unique_ptr<engine::SqlitePreferenceStore> store_;
};

// Runs `write` once per iteration and reports the allocations and bytes per write.
template <typename Write>
void CountedWrites(benchmark::State& state, Write&& write) {
    const long allocationsBefore = allocations.load();
    const long bytesBefore = allocatedBytes.load();
    for (auto _ : state) {
        write();
    }
    const auto perWrite = [&state](long total) {
        return benchmark::Counter(static_cast<double>(total) / static_cast<double>(state.iterations()));
    };
    state.counters["allocs/write"] = perWrite(allocations.load() - allocationsBefore);
    state.counters["bytes/write"] = perWrite(allocatedBytes.load() - bytesBefore);
}

void SetIntLoop(benchmark::State& state, engine::PreferenceStore& store) {
    int gold = 0;
    CountedWrites(state, [&] { store.SetInt("TotalGold", ++gold); });
}

void BM_SetInt_Sqlite(benchmark::State& state) {
    const TemporaryProfile profile;
    engine::PreferenceStore* store = profile.FilledStoreOrSkip(state);
    if (store == nullptr) return;
    SetIntLoop(state, *store);
    state.counters["wal KB"] = profile.LogKilobytes();
}

// A game action's writes in one transaction (a level clear: the gold, the next level, its mark).
void BM_Batch_Sqlite(benchmark::State& state) {
    const TemporaryProfile profile;
    engine::PreferenceStore* filled = profile.FilledStoreOrSkip(state);
    if (filled == nullptr) return;
    engine::PreferenceStore& store = *filled;
    int gold = 0;
    CountedWrites(state, [&] {
        const engine::PreferenceBatch batch(store);
        store.SetInt("TotalGold", ++gold);
        store.SetInt("UnlockedLevelsM1", gold);
        store.SetInt("Chlng_clearlevel", gold);
    });
    state.counters["wal KB"] = profile.LogKilobytes();
}

// The baseline: the store's file and schema, opened by a plain connection with the store's
// settings (exclusive lock, WAL, synchronous NORMAL, the log's bounds), one prepared upsert
// bound and stepped.
void BM_SetInt_RawUpsert(benchmark::State& state) {
    TemporaryProfile profile;
    if (profile.FilledStoreOrSkip(state) == nullptr) return;
    profile.Close();
    sqlite3* db = nullptr;
    sqlite3_open_v2(profile.File().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db,
                 "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; "
                 "PRAGMA wal_autocheckpoint = 32; PRAGMA journal_size_limit = 131072",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v3(db,
                       "INSERT INTO preferences (key, type, value) VALUES (?1, ?2, ?3) "
                       "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                       -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr);
    int gold = 0;
    CountedWrites(state, [&] {
        sqlite3_bind_text(upsert, 1, "TotalGold", -1, SQLITE_STATIC);
        sqlite3_bind_text(upsert, 2, "int", -1, SQLITE_STATIC);
        sqlite3_bind_int(upsert, 3, ++gold);
        if (sqlite3_step(upsert) != SQLITE_DONE) {
            state.SkipWithError(sqlite3_errmsg(db));
        }
        sqlite3_reset(upsert);
    });
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}

// What a scene load pays to fold a level's writes (about 32 log pages) into the file.
void BM_Checkpoint_Sqlite(benchmark::State& state) {
    const TemporaryProfile profile;
    engine::PreferenceStore* filled = profile.FilledStoreOrSkip(state);
    if (filled == nullptr) return;
    engine::PreferenceStore& store = *filled;
    int gold = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int write = 0; write < 32; ++write) store.SetInt("TotalGold", ++gold);
        state.ResumeTiming();
        store.Checkpoint();
    }
}

void BM_SetInt_Memory(benchmark::State& state) {
    engine::MemoryPreferenceStore store;
    FillProfile(store);
    SetIntLoop(state, store);
}

void BM_GetInt_Sqlite(benchmark::State& state) {
    const TemporaryProfile profile;
    engine::PreferenceStore* filled = profile.FilledStoreOrSkip(state);
    if (filled == nullptr) return;
    engine::PreferenceStore& store = *filled;
    store.SetInt("TotalGold", 1000);
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.GetInt("TotalGold"));
    }
}

}  // namespace

BENCHMARK(BM_SetInt_Sqlite);
BENCHMARK(BM_SetInt_RawUpsert);
BENCHMARK(BM_Batch_Sqlite);
BENCHMARK(BM_Checkpoint_Sqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetInt_Memory);
BENCHMARK(BM_GetInt_Sqlite);

BENCHMARK_MAIN();
