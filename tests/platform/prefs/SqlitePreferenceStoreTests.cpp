// The SQLite profile file: reopening, damaged files, a second process, failing writes.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <fstream>
#include <functional>
#include <map>
#include <stdexcept>

#include "platform/log/Debug.h"
#include "platform/prefs/ChildProcess.h"
#include "platform/prefs/PreferenceBatch.h"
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

// Every entry of a folder with the content of its plain files.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& file : fs::directory_iterator(folder)) {
        files[file.path().filename().string()] = file.is_regular_file() ? ReadFile(file.path()) : "(not a file)";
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

// A closed profile of `keys` entries, every change checkpointed into the file itself.
void WriteCheckpointedProfile(const fs::path& path, int keys) {
    WriteProfile(path, keys);
    ExecRaw(path, "PRAGMA wal_checkpoint(TRUNCATE)");
}

void Overwrite(const fs::path& path, std::size_t offset, std::string_view bytes) {
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(static_cast<std::streamoff>(offset));
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Replaces the first `from` in the file by `to` (of the same length).
void Replace(const fs::path& path, std::string_view from, std::string_view to) {
    Overwrite(path, ReadFile(path).find(from), to);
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
         ExecRaw(path, "PRAGMA user_version = 3");
     }},
    // What a file of no or one byte beside a log holds is in the log: SQLite would read an empty
    // profile and delete it.
    {"one byte beside its log",
     [](const fs::path& path) {
         WriteProfile(path, 1);
         ExecRaw(path, "INSERT INTO preferences VALUES ('TotalGold', 'int', 1000)", false);
         WriteFile(path, "S");
     }},
    {"empty beside its log",
     [](const fs::path& path) {
         WriteProfile(path, 1);
         ExecRaw(path, "INSERT INTO preferences VALUES ('TotalGold', 'int', 1000)", false);
         WriteFile(path, "");
     }},
    {"newer schema version, changes still in its log",
     [](const fs::path& path) {
         WriteProfile(path, 1);
         ExecRaw(path, "PRAGMA user_version = 4; INSERT INTO preferences VALUES ('TotalGems', 'int', 5)", false);
     }},
    // Header bytes that SQLite answers with "attempt to write a readonly database" (the write
    // version) and "unsupported file format" (the schema format).
    {"bad write version in the header",
     [](const fs::path& path) {
         WriteCheckpointedProfile(path, 1);
         Overwrite(path, 18, "\x03");
     }},
    {"bad schema format in the header",
     [](const fs::path& path) {
         WriteCheckpointedProfile(path, 1);
         Overwrite(path, 44, std::string("\0\0\0\xff", 4));
     }},
    {"damaged stored schema text",
     [](const fs::path& path) {
         WriteCheckpointedProfile(path, 1);
         Replace(path, "typeof", "typeog");
     }},
    // quick_check reports this over several lines.
    {"damaged table page",
     [](const fs::path& path) {
         WriteCheckpointedProfile(path, 400);
         Overwrite(path, 2 * 4096 + 8, std::string(64, '\x7f'));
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
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].find('\n'), std::string::npos) << log.Lines()[0];
    EXPECT_EQ(log.Count(path.string() + " is damaged"), 1);
    EXPECT_EQ(log.Count(moved.string()), 1);
    EXPECT_EQ(ReadFile(moved), damagedBytes);
    EXPECT_EQ(ReadFile(dir / "profile.db.damaged.1-wal"), logBytes);
    EXPECT_EQ(ReadFile(earlier), "an earlier damaged copy");

    store->SetInt("TotalGold", 1000);
    store.reset();
    EXPECT_EQ(OpenStore(path)->Entries(), (std::vector<PreferenceEntry>{{"TotalGold", 1000}}));
}

// The write-ahead log stays bounded however long the store runs without a checkpoint: it is
// copied back into the file once it holds 128 pages (512 KB), and cut back to 128 KB once it
// starts over after a batch far larger than that. A checkpoint empties it, keeping every value.
TEST(PrefsSqliteStore, TheWriteAheadLogStaysBoundedAndACheckpointEmptiesIt) {
    TempDir dir;
    const fs::path path = dir / "profile.db";
    const fs::path log = dir / "profile.db-wal";
    auto store = OpenStore(path);
    {
        const PreferenceBatch batch(*store);
        for (int key = 0; key < 800; ++key) {
            store->SetString("key " + std::to_string(key), std::string(1000, 'x'));
        }
    }
    std::uintmax_t largest = 0;
    for (int gold = 1; gold <= 600; ++gold) {
        store->SetInt("TotalGold", gold);
        largest = std::max(largest, fs::file_size(log));
    }
    EXPECT_LE(largest, 520u * 1024u);
    EXPECT_GT(fs::file_size(log), 0u);
    store->Checkpoint();
    EXPECT_EQ(fs::file_size(log), 0u);
    store->SetInt("TotalGold", 601);
    store.reset();
    EXPECT_EQ(OpenStore(path)->GetInt("TotalGold"), 601);
    EXPECT_EQ(OpenStore(path)->GetString("key 799").size(), 1000u);
}

// A crash right after the file was created leaves it empty or with a byte: that is a new
// profile, said in one line, not damage.
TEST(PrefsSqliteStore, AnEmptyOrOneByteFileIsAFreshProfileSaidInOneLine) {
    for (const std::string content : {"", "S"}) {
        TempDir dir;
        const fs::path path = dir / "profile.db";
        WriteFile(path, content);
        LogCapture log;
        OpenStore(path)->SetInt("TotalGold", 1000);
        ASSERT_EQ(log.Lines().size(), 1u) << content.size();
        EXPECT_EQ(log.Count("holds " + std::to_string(content.size()) + " byte(s) and no profile yet"), 1);
        EXPECT_EQ(log.Count("damaged"), 0);
        EXPECT_EQ(OpenStore(path)->GetInt("TotalGold"), 1000);
        EXPECT_FALSE(fs::exists(dir / "profile.db.damaged"));
    }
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

// A kill in the middle of moving a damaged file aside, at any step, by links or (where the file
// system takes none) by renaming: the next opening finishes the move, so the damaged file and
// its log end up together under one name.
TEST(PrefsSqliteStore, AMoveAsideAKillInterruptedIsFinishedWithTheWholeSetTogether) {
    struct Case {
        const char* name;
        std::function<void(const TempDir&)> interrupt;  // the state the kill left
    };
    const Case cases[] = {
        {"killed while linking the new names",
         [](const TempDir& dir) { fs::create_hard_link(dir / "profile.db-wal", dir / "profile.db.damaged-wal"); }},
        {"killed while removing the old names",
         [](const TempDir& dir) {
             fs::create_hard_link(dir / "profile.db-wal", dir / "profile.db.damaged-wal");
             fs::create_hard_link(dir / "profile.db", dir / "profile.db.damaged");
             fs::remove(dir / "profile.db-wal");
         }},
        {"killed once the move by renaming was marked",
         [](const TempDir& dir) { WriteFile(dir / "profile.db.damaged.moving", ""); }},
        {"killed between two renames",
         [](const TempDir& dir) {
             WriteFile(dir / "profile.db.damaged.moving", "");
             fs::rename(dir / "profile.db-wal", dir / "profile.db.damaged-wal");
         }},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const fs::path path = dir / "profile.db";
        WriteFile(path, std::string(4096, '\x01'));
        WriteFile(dir / "profile.db-wal", "its write-ahead log");
        c.interrupt(dir);

        auto store = OpenStore(path);
        EXPECT_TRUE(store->Entries().empty()) << c.name;
        EXPECT_EQ(ReadFile(dir / "profile.db.damaged"), std::string(4096, '\x01')) << c.name;
        EXPECT_EQ(ReadFile(dir / "profile.db.damaged-wal"), "its write-ahead log") << c.name;
        EXPECT_FALSE(fs::exists(dir / "profile.db.damaged.1")) << c.name;
        EXPECT_FALSE(fs::exists(dir / "profile.db.damaged.1-wal")) << c.name;
        EXPECT_FALSE(fs::exists(dir / "profile.db.damaged.moving")) << c.name;
    }
}

// A profile an earlier build wrote (schema version 1) opens with every entry as stored, is
// brought to the current version in place, and opens so again; its checks still hold.
TEST(PrefsSqliteStore, AnOlderProfileOpensUnchangedAndIsBroughtToTheCurrentVersion) {
    TempDir dir;
    const fs::path path = dir / "profile.db";
    fs::copy_file(fs::path(__FILE__).parent_path().parent_path().parent_path() / "support" / "OlderProfile.sqlite",
                  path);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);
    ASSERT_EQ(QueryRaw(path, "PRAGMA user_version"), "1");
    const std::string rows = QueryRaw(path, "SELECT count(*) FROM preferences");

    LogCapture log;
    std::vector<PreferenceEntry> entries = OpenStore(path)->Entries();
    EXPECT_EQ(std::to_string(entries.size()), rows);
    const std::map<std::string, PreferenceValue> stored(
        {{"TotalGems", 35}, {"TotalCash", 300}, {"inputname", std::string("Ranger")}, {"sensitivityValue", 3.5f}});
    for (const auto& [key, value] : stored) {
        EXPECT_NE(std::find(entries.begin(), entries.end(), PreferenceEntry{key, value}), entries.end()) << key;
    }
    EXPECT_EQ(QueryRaw(path, "PRAGMA user_version"), "2");
    EXPECT_EQ(QueryRaw(path, "SELECT sql FROM sqlite_master").find(" IN ("), std::string::npos);
    EXPECT_EQ(OpenStore(path)->Entries(), entries);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(IntegrityCheck(path), "ok");
    EXPECT_NE(ExecRaw(path, "INSERT INTO preferences VALUES ('TotalGold', 'int', 'lots')"), "");
    EXPECT_NE(ExecRaw(path, "INSERT INTO preferences VALUES ('TotalGold', 'long', 5)"), "");
    EXPECT_FALSE(fs::exists(dir / "profile.db.damaged"));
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

// What stands in the way is named and left as it is.
TEST(PrefsSqliteStore, AFolderOrFifoInTheWayOrAnOverlongPathIsNamedAndNothingIsTouched) {
    struct Case {
        const char* name;
        std::function<fs::path(const TempDir&)> place;  // makes the obstacle, returns the profile's path
        std::string message;
    };
    const Case cases[] = {
        {"folder",
         [](const TempDir& dir) {
             fs::create_directory(dir / "profile.db");
             return dir / "profile.db";
         },
         "profile.db is a folder, not a file"},
        {"fifo",
         [](const TempDir& dir) {
             mkfifo((dir / "profile.db").c_str(), 0600);
             return dir / "profile.db";
         },
         "profile.db is a fifo, not a file"},
        {"folder in place of the log",
         [](const TempDir& dir) {
             fs::create_directory(dir / "profile.db-wal");
             return dir / "profile.db";
         },
         "profile.db-wal is a folder, not a file"},
        {"overlong path",
         [](const TempDir& dir) { return dir / std::string(250, 'a') / std::string(250, 'b') / "profile.db"; },
         "characters long, longer"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const fs::path path = c.place(dir);
        const auto before = Snapshot(dir.Path());
        const auto opened = SqlitePreferenceStore::Open(path);
        EXPECT_EQ(opened.store, nullptr) << c.name;
        EXPECT_NE(opened.error.find(c.message), std::string::npos) << c.name << ": " << opened.error;
        EXPECT_EQ(Snapshot(dir.Path()), before) << c.name;
    }
}

// A profile the system does not let this process write (root is given the rights of "nobody"
// for it) is an error naming that, in a writable folder or not, and nothing is touched.
TEST(PrefsSqliteStore, AReadOnlyProfileIsAnErrorSayingSoAndIsLeftAlone) {
    for (const fs::perms folder :
         {fs::perms::all, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec |
                              fs::perms::group_read | fs::perms::group_exec}) {
        TempDir dir;
        const fs::path path = dir / "profile.db";
        OpenStore(path)->SetInt("TotalGold", 1000);
        fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        fs::permissions(dir.Path(), folder);
        const auto before = Snapshot(dir.Path());
        const std::string report = RunInChild([&] {
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
                return std::string("cannot give up root");
            }
            return OpenReport(path);
        });
        EXPECT_EQ(report, "cannot open profile " + path.string() +
                              ": the file or its folder is read-only; it was left as it is");
        EXPECT_EQ(Snapshot(dir.Path()), before);
    }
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
               std::to_string(bigSaved) + std::to_string(store->LastWriteSaved()) + " " +
               std::to_string(log.Count("(File too large)")) + " " + std::to_string(store->failedWriteCount()) +
               " of " + std::to_string(store->writeCount());
    });
    // One line, about that write, naming the limit; the mirror kept the value; the failure is known and counted.
    EXPECT_EQ(report, "1 1 1 01 1 1 of 3");

    EXPECT_EQ(IntegrityCheck(path), "ok");
    EXPECT_EQ(OpenStore(path)->Entries(), (std::vector<PreferenceEntry>{{"after", 2}, {"before", 1}}));
}

}  // namespace
