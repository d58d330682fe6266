// A writer killed at a random moment keeps every write whose call had returned.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <thread>

#include "platform/prefs/PreferenceBatch.h"
#include "platform/prefs/PreferenceSamples.h"
#include "platform/prefs/RawDatabase.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/prefs/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

engine::PreferenceEntry EntryNumber(int index) {
    const std::string key = "key " + std::to_string(index);
    switch (index % 3) {
        case 0:
            return {key, index * 7};
        case 1:
            return {key, static_cast<float>(index) + 0.5f};
        default:
            return {key, "value " + std::to_string(index)};
    }
}

// Writes entries from `first` on for ever, reporting each index once its write returned.
[[noreturn]] void WriteUntilKilled(const fs::path& path, int first, int report) {
    auto store = SqlitePreferenceStore::Open(path).store;
    if (!store) {
        _exit(2);
    }
    for (int index = first;; ++index) {
        Write(*store, EntryNumber(index));
        if (write(report, &index, sizeof index) != sizeof index) {
            _exit(3);
        }
    }
}

constexpr int kBatchKeys = 10;

// Writes batches for ever: batch n sets ten keys (a purchase's gold, lock, ...) to n, reporting n
// once the batch ended.
[[noreturn]] void WriteBatchesUntilKilled(const fs::path& path, int first, int report) {
    auto store = SqlitePreferenceStore::Open(path).store;
    if (!store) {
        _exit(2);
    }
    for (int index = first;; ++index) {
        {
            const PreferenceBatch batch(*store);
            for (int key = 0; key < kBatchKeys; ++key) {
                store->SetInt("key " + std::to_string(key), index);
            }
        }
        if (write(report, &index, sizeof index) != sizeof index) {
            _exit(3);
        }
    }
}

bool ReadIndex(int channel, int& index) {
    auto* bytes = reinterpret_cast<char*>(&index);
    std::size_t got = 0;
    while (got < sizeof index) {
        const ssize_t part = read(channel, bytes + got, sizeof index - got);
        if (part <= 0) {
            return false;
        }
        got += static_cast<std::size_t>(part);
    }
    return true;
}

using Writer = void (*)(const fs::path&, int, int);

// Starts a writer, kills it after `writes` reported writes and a random pause, and returns the
// highest index it reported.
int KillWriterAfter(const fs::path& path, int first, int writes, std::mt19937& random,
                    Writer writer = WriteUntilKilled) {
    int channel[2];
    EXPECT_EQ(pipe(channel), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        writer(path, first, channel[1]);
    }
    close(channel[1]);
    int last = first - 1;
    for (int index; last - first + 1 < writes && ReadIndex(channel[0], index);) {
        last = index;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 3000)(random)));
    kill(child, SIGKILL);
    for (int index; ReadIndex(channel[0], index);) {
        last = index;
    }
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended by itself: " << status;
    return last;
}

// A profile in a fresh folder, written by children killed at random moments; the seed of the
// moments is new each run and shown with any failure.
class PrefsCrash : public ::testing::Test {
protected:
    TempDir dir;
    const fs::path path = dir / "profile.db";
    const unsigned seed = std::random_device{}();
    const ::testing::ScopedTrace trace{__FILE__, __LINE__, "seed " + std::to_string(seed)};
    std::mt19937 random{seed};
};

TEST_F(PrefsCrash, AKilledWriterKeepsEveryWriteThatHadReturned) {
    int next = 0;
    for (int round = 0; round < 4; ++round) {
        const int writes = std::uniform_int_distribution(50, 400)(random);
        const int last = KillWriterAfter(path, next, writes, random);
        ASSERT_GE(last - next + 1, writes);
        next = last + 1;

        ASSERT_EQ(IntegrityCheck(path), "ok");
        const auto store = SqlitePreferenceStore::Open(path).store;
        ASSERT_NE(store, nullptr);
        for (int index = 0; index < next; ++index) {
            const PreferenceEntry entry = EntryNumber(index);
            ASSERT_EQ(ReadAs(*store, entry.key, Unlike(entry.value)), entry.value)
                << "round " << round << ", " << entry.key;
        }
    }
}

// A kill at any moment of a batch leaves all of its keys saved or none: every key holds the same
// batch, never older than the last one reported.
TEST_F(PrefsCrash, AKilledBatchIsSavedWholeOrNotAtAll) {
    int next = 0;
    for (int round = 0; round < 6; ++round) {
        const int batches = std::uniform_int_distribution(5, 60)(random);
        const int last = KillWriterAfter(path, next, batches, random, WriteBatchesUntilKilled);
        next = last + 1;

        const auto store = SqlitePreferenceStore::Open(path).store;
        ASSERT_NE(store, nullptr);
        const int saved = store->GetInt("key 0", -1);
        EXPECT_GE(saved, last) << "round " << round;
        for (int key = 1; key < kBatchKeys; ++key) {
            EXPECT_EQ(store->GetInt("key " + std::to_string(key), -1), saved) << "round " << round << ", key " << key;
        }
        next = std::max(next, saved + 1);
    }
}

}  // namespace
