// The disk failing under the profile, injected at the store's file layer: a failed read is never
// taken for damage, and a batch the disk refuses leaves none of its writes saved.

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <cerrno>
#include <map>

#include "platform/log/Debug.h"
#include "platform/prefs/PreferenceBatch.h"
#include "platform/prefs/SqliteFileLayer.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/prefs/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Clears the injected fault however the test ends.
struct InjectedFault {
    explicit InjectedFault(const SqliteFileLayer::Fault& fault) { SqliteFileLayer::InjectFault(fault); }
    ~InjectedFault() { SqliteFileLayer::ClearFault(); }
    InjectedFault(const InjectedFault&) = delete;
    InjectedFault& operator=(const InjectedFault&) = delete;
};

std::map<std::string, std::string> Files(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& file : fs::directory_iterator(folder)) {
        files[file.path().filename().string()] = ReadFile(file.path());
    }
    return files;
}

// A closed profile of a few pages holding TotalGold 1000.
fs::path MakeProfile(const TempDir& dir) {
    const fs::path path = dir / "profile.db";
    auto store = SqlitePreferenceStore::Open(path).store;
    for (int key = 0; key < 200; ++key) {
        store->SetString("key " + std::to_string(key), std::string(40, 'x'));
    }
    store->SetInt("TotalGold", 1000);
    return path;
}

// One read failing at any point of the opening, with EIO or coming back short inside the file:
// the file stays where and as it is, the error says the disk failed, and the next opening finds
// every value.
TEST(PrefsDiskFault, AReadFailingWhileOpeningIsAnErrorAndNeverMovesTheFileAside) {
    const struct {
        int code;
        int systemError;
        const char* reason;
    } failures[] = {
        {SQLITE_IOERR_READ, EIO, "Input/output error"},
        {SQLITE_IOERR_SHORT_READ, 0, "a read returned fewer bytes than the file holds"},
    };
    for (const auto& failure : failures) {
        int refused = 0;
        for (int skip = 0; skip < 16; ++skip) {
            TempDir dir;
            const fs::path path = MakeProfile(dir);
            const auto before = Files(dir.Path());
            SqlitePreferenceStore::OpenResult opened;
            {
                const InjectedFault fault({SqliteFileLayer::Call::Read, skip, 1, failure.code, failure.systemError});
                opened = SqlitePreferenceStore::Open(path);
            }
            if (opened.store) {
                continue;  // this read was one SQLite retries or does without
            }
            ++refused;
            EXPECT_EQ(opened.error, "cannot open profile " + path.string() + ": the disk reported an error (" +
                                        failure.reason + "); the file was left as it is")
                << failure.reason << ", read " << skip;
            // SQLite may have created an empty log beside it, as any opening does.
            auto after = Files(dir.Path());
            if (after.count("profile.db-wal") && after["profile.db-wal"].empty()) {
                after.erase("profile.db-wal");
            }
            EXPECT_TRUE(after == before) << failure.reason << ", read " << skip << ": the folder changed";
            const auto reopened = SqlitePreferenceStore::Open(path);
            ASSERT_NE(reopened.store, nullptr) << reopened.error;
            EXPECT_EQ(reopened.store->GetInt("TotalGold"), 1000) << failure.reason << ", read " << skip;
        }
        EXPECT_GE(refused, 5) << failure.reason;
    }
}

// A batch whose commit fails at any of its writes: none of its entries is on disk, the values
// before it are, every entry of it counts as a failed write, and one line says so.
TEST(PrefsDiskFault, ABatchTheDiskRefusesLeavesNoneOfItsWritesSaved) {
    for (int skip = 0; skip < 4; ++skip) {
        TempDir dir;
        const fs::path path = dir / "profile.db";
        {
            auto store = SqlitePreferenceStore::Open(path).store;
            store->SetInt("TotalGold", 1000);
            LogCapture log;
            {
                const InjectedFault fault({SqliteFileLayer::Call::Write, skip, 1000, SQLITE_IOERR_WRITE, ENOSPC});
                const PreferenceBatch batch(*store);
                store->SetInt("TotalGold", 0);
                store->SetInt("PlayerLock5", 1);
                store->SetString("inputname", std::string(6000, 'n'));  // spans pages
            }
            EXPECT_EQ(store->GetInt("PlayerLock5"), 1);  // the run goes on with what it did
            EXPECT_EQ(store->failedWriteCount(), 3) << "write " << skip;
            EXPECT_EQ(store->writeCount(), 4);
            EXPECT_FALSE(store->LastWriteSaved());
            ASSERT_EQ(log.Lines().size(), 1u) << "write " << skip;
            EXPECT_EQ(log.Count("could not save 3 preferences together"), 1) << log.Lines()[0];
            EXPECT_EQ(log.Count("(No space left on device); none of them was saved"), 1) << log.Lines()[0];
        }
        const auto reopened = SqlitePreferenceStore::Open(path);
        ASSERT_NE(reopened.store, nullptr) << reopened.error;
        EXPECT_EQ(reopened.store->Entries(), (std::vector<PreferenceEntry>{{"TotalGold", 1000}})) << "write " << skip;
    }
}

// Writes outside a batch stay one transaction each: a failing one loses only itself.
TEST(PrefsDiskFault, ASingleFailedWriteLosesOnlyItselfAndIsCounted) {
    TempDir dir;
    const fs::path path = dir / "profile.db";
    {
        auto store = SqlitePreferenceStore::Open(path).store;
        store->SetInt("TotalGold", 1000);
        {
            const InjectedFault fault({SqliteFileLayer::Call::Write, 0, 1, SQLITE_IOERR_WRITE, EIO});
            store->SetInt("TotalGems", 35);
        }
        store->SetInt("TotalCash", 300);
        EXPECT_EQ(store->failedWriteCount(), 1);
        EXPECT_EQ(store->writeCount(), 3);
    }
    EXPECT_EQ(SqlitePreferenceStore::Open(path).store->Entries(),
              (std::vector<PreferenceEntry>{{"TotalCash", 300}, {"TotalGold", 1000}}));
}

}  // namespace
