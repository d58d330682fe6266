// The SQLite profile file: reopening, damaged files, a second process, failing writes.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <functional>
#include <map>
#include <stdexcept>

#include "platform/log/Debug.h"
#include "platform/prefs/ChildProcess.h"
#include "platform/prefs/PreferenceSamples.h"
#include "platform/prefs/RawDatabase.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/prefs/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The store at `path`; throws (failing the test, not crashing it) when it cannot be opened.
std::unique_ptr<SqlitePreferenceStore> OpenStore(const fs::path& path) {
    auto opened = SqlitePreferenceStore::Open(path);
    if (!opened.store) {
        throw std::runtime_error(opened.error);
    }
    return std::move(opened.store);
}

// Every file of a folder with its content.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& file : fs::directory_iterator(folder)) {
        files[file.path().filename().string()] = ReadFile(file.path());
    }
    return files;
}

TEST(PrefsSqliteStore, ReopenKeepsEveryValueAndItsType) {
    TempDir dir;
    const fs::path path = dir / "profile.db";
    {
        auto store = OpenStore(path);
        for (const auto& entry : SampleEntries()) {
            Write(*store, entry);
        }
        store->SetInt("inputname", 5);  // replaces a string by an int
        store->SetFloat("not a number", std::nanf(""));
    }
    auto expected = SampleEntries();
    std::erase_if(expected, [](const auto& entry) { return entry.key == "inputname"; });
    expected.push_back({"inputname", 5});

    auto reopened = OpenStore(path);
    auto entries = reopened->Entries();
    std::erase_if(entries, [](const auto& entry) { return entry.key == "not a number"; });
    EXPECT_EQ(entries, SortedByKey(expected));
    EXPECT_TRUE(std::isnan(reopened->GetFloat("not a number")));
}

TEST(PrefsSqliteStore, CreatesTheMissingFolders) {
    TempDir dir;
    const fs::path path = dir / "data" / "fps" / "profile.db";
    OpenStore(path)->SetInt("TotalGold", 1000);
    EXPECT_EQ(OpenStore(path)->GetInt("TotalGold"), 1000);
}

struct DamageCase {
    const char* name;
    std::function<void(const fs::path&)> damage;  // leaves a damaged profile at the path
};

void PrintTo(const DamageCase& damage, std::ostream* out) { *out << damage.name; }

void WriteProfile(const fs::path& path, int keys) {
    auto store = OpenStore(path);
    for (int key = 0; key < keys; ++key) {
        store->SetString("key " + std::to_string(key), std::string(40, 'x'));
    }
}

const DamageCase kDamageCases[] = {
    {"garbage", [](const fs::path& path) { WriteFile(path, std::string(4096, '\x5a')); }},
    {"truncated",
     [](const fs::path& path) {
         WriteProfile(path, 400);
         fs::resize_file(path, fs::file_size(path) / 2);
     }},
    {"another program's database", [](const fs::path& path) { ExecRaw(path, "CREATE TABLE scores (name, points)"); }},
    {"newer schema version",
     [](const fs::path& path) {
         WriteProfile(path, 1);
         ExecRaw(path, "PRAGMA user_version = 2");
     }},
    {"newer schema version, changes still in its log",
     [](const fs::path& path) {
         WriteProfile(path, 1);
         ExecRaw(path, "PRAGMA user_version = 3; INSERT INTO preferences VALUES ('TotalGems', 'int', 5)", false);
     }},
    {"value of the wrong type",
     [](const fs::path& path) {
         WriteProfile(path, 1);
         ExecRaw(path,
                 "PRAGMA ignore_check_constraints = ON; "
                 "INSERT INTO preferences VALUES ('TotalGold', 'int', 'lots')");
     }},
};

class PrefsDamagedFile : public ::testing::TestWithParam<DamageCase> {};

INSTANTIATE_TEST_SUITE_P(Cases, PrefsDamagedFile, ::testing::ValuesIn(kDamageCases), [](const auto& info) {
    std::string name = info.param.name;
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return name;
});

// The damaged file goes, exactly as found, to the first free name (an earlier copy is kept),
// one log line names both paths, and a fresh profile at the original path works and persists.
TEST_P(PrefsDamagedFile, IsMovedAsideAndAFreshProfileTakesItsPlace) {
    TempDir dir;
    const fs::path path = dir / "profile.db";
    const fs::path earlier = dir / "profile.db.damaged";
    const fs::path moved = dir / "profile.db.damaged.1";
    GetParam().damage(path);
    WriteFile(earlier, "an earlier damaged copy");
    const std::string damagedBytes = ReadFile(path);
    const std::string logBytes = ReadFile(dir / "profile.db-wal");

    LogCapture log;
    auto store = OpenStore(path);
    EXPECT_TRUE(store->Entries().empty());
    EXPECT_EQ(log.Count(path.string() + " is damaged"), 1);
    EXPECT_EQ(log.Count(moved.string()), 1);
    EXPECT_EQ(ReadFile(moved), damagedBytes);
    EXPECT_EQ(ReadFile(dir / "profile.db.damaged.1-wal"), logBytes);
    EXPECT_EQ(ReadFile(earlier), "an earlier damaged copy");

    store->SetInt("TotalGold", 1000);
    store.reset();
    EXPECT_EQ(OpenStore(path)->Entries(), (std::vector<PreferenceEntry>{{"TotalGold", 1000}}));
}

// A crash right after the file was created leaves it empty: that is a new profile, not damage.
TEST(PrefsSqliteStore, AnEmptyFileIsAFreshProfile) {
    TempDir dir;
    const fs::path path = dir / "profile.db";
    WriteFile(path, "");
    LogCapture log;
    OpenStore(path)->SetInt("TotalGold", 1000);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(OpenStore(path)->GetInt("TotalGold"), 1000);
    EXPECT_FALSE(fs::exists(dir / "profile.db.damaged"));
}

// Journal companions move with the file, and a name taken by any earlier companion is skipped.
TEST(PrefsSqliteStore, ADamagedFileMovesWithItsCompanionsToAFreeName) {
    TempDir dir;
    const fs::path path = dir / "profile.db";
    WriteFile(path, std::string(4096, '\x01'));
    WriteFile(dir / "profile.db-wal", "its write-ahead log");
    WriteFile(dir / "profile.db.damaged", "first copy");
    WriteFile(dir / "profile.db.damaged.1-wal", "log of a second copy");

    OpenStore(path);
    EXPECT_EQ(ReadFile(dir / "profile.db.damaged.2"), std::string(4096, '\x01'));
    EXPECT_EQ(ReadFile(dir / "profile.db.damaged.2-wal"), "its write-ahead log");
    EXPECT_EQ(ReadFile(dir / "profile.db.damaged"), "first copy");
    EXPECT_EQ(ReadFile(dir / "profile.db.damaged.1-wal"), "log of a second copy");
    EXPECT_FALSE(fs::exists(dir / "profile.db.damaged.1"));
}

std::string OpenReport(const fs::path& path) {
    auto opened = SqlitePreferenceStore::Open(path);
    return opened.store ? "opened" : opened.error;
}

// The lock is held for the store's life: another process is refused at once and changes
// nothing on disk, and the owner goes on writing.
TEST(PrefsSqliteStore, ASecondProcessIsToldTheProfileIsInUseAndTouchesNothing) {
    TempDir dir;
    const fs::path path = dir / "profile.db";
    auto owner = OpenStore(path);
    owner->SetInt("TotalGold", 1000);
    const auto before = Snapshot(dir.Path());

    const std::string report = RunInChild([&] { return OpenReport(path); });
    EXPECT_EQ(report, "profile " + path.string() + " is in use by another process");
    EXPECT_EQ(Snapshot(dir.Path()), before);

    owner->SetInt("TotalGold", 1100);
    owner.reset();
    EXPECT_EQ(OpenStore(path)->GetInt("TotalGold"), 1100);
}

// SQLite's locks also hold between connections of one process; the refused connection closing
// must not release the owner's lock (POSIX drops a process's locks when any descriptor closes).
TEST(PrefsSqliteStore, ASecondOpenInTheSameProcessIsRefusedAndKeepsTheOwnersLock) {
    TempDir dir;
    const fs::path path = dir / "profile.db";
    auto owner = OpenStore(path);
    owner->SetInt("TotalGold", 1000);

    EXPECT_EQ(OpenReport(path), "profile " + path.string() + " is in use by another process");
    EXPECT_EQ(RunInChild([&] { return OpenReport(path); }),
              "profile " + path.string() + " is in use by another process");
    EXPECT_FALSE(fs::exists(dir / "profile.db.damaged"));
}

TEST(PrefsSqliteStore, AFolderInPlaceOfTheFileIsAnErrorAndIsLeftAlone) {
    TempDir dir;
    const fs::path path = dir / "profile.db";
    fs::create_directory(path);
    const auto opened = SqlitePreferenceStore::Open(path);
    EXPECT_EQ(opened.store, nullptr);
    EXPECT_NE(opened.error.find("cannot open profile " + path.string()), std::string::npos) << opened.error;
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_FALSE(fs::exists(dir / "profile.db.damaged"));
}

// A write the disk refuses (here the file size limit) is logged and kept in memory; the store
// goes on, and later writes persist.
TEST(PrefsSqliteStore, AFailedWriteIsLoggedKeptInMemoryAndLaterWritesPersist) {
    TempDir dir;
    const fs::path path = dir / "profile.db";
    const std::string big(1 << 20, 'g');
    const std::string report = RunInChild([&] {
        auto opened = SqlitePreferenceStore::Open(path);
        if (!opened.store) {
            return opened.error;
        }
        auto& store = opened.store;
        store->SetInt("before", 1);
        LogCapture log;
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlim_t unlimited = limit.rlim_cur;
        limit.rlim_cur = 256 * 1024;
        setrlimit(RLIMIT_FSIZE, &limit);
        store->SetString("big", big);
        const bool bigSaved = store->LastWriteSaved();
        limit.rlim_cur = unlimited;
        setrlimit(RLIMIT_FSIZE, &limit);
        store->SetInt("after", 2);
        return std::to_string(log.Count("could not save preference \"big\" to " + path.string())) + " " +
               std::to_string(log.Lines().size()) + " " + std::to_string(store->GetString("big") == big) + " " +
               std::to_string(bigSaved) + std::to_string(store->LastWriteSaved());
    });
    EXPECT_EQ(report, "1 1 1 01");  // one line, about that write; the mirror kept the value; the failure is known

    EXPECT_EQ(IntegrityCheck(path), "ok");
    EXPECT_EQ(OpenStore(path)->Entries(), (std::vector<PreferenceEntry>{{"after", 2}, {"before", 1}}));
}

}  // namespace
