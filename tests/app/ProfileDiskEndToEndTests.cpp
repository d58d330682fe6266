// The real fps program on a profile the disk fails under, as a player's shell runs it: a size
// limit, a read the kernel fails, a name SQLite would take for a URI.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bot/ExitCodes.h"
#include "platform/prefs/TempDir.h"
#include "support/ShellRun.h"

namespace {

class ProfileDiskEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        binary_ = std::getenv("FPS_BINARY");
        if (binary_ == nullptr) GTEST_SKIP() << "FPS_BINARY names the fps program; ctest sets it";
    }

    // Runs `command` in this test's folder with the shell.
    test::ShellRun Shell(const std::string& command) const {
        const std::string line = "cd '" + dir_.Path().string() + "' && " + command + " 2>&1";
        return test::RunShell(line);
    }

    // Runs `fps ARGUMENTS` with the shell, after `before` (a limit, a tracer to run it under).
    test::ShellRun Shell(const std::string& before, const std::string& arguments) const {
        return Shell(before + " '" + binary_ + "' " + arguments);
    }

    static int Count(const std::string& text, const std::string& part) {
        int count = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
        return count;
    }

    const char* binary_ = nullptr;
    TempDir dir_;
};

// Under a file-size limit the profile stops growing: the road still plays to its end, then says
// how many writes failed and exits with the code for it, the log naming the limit.
TEST_F(ProfileDiskEndToEnd, ARoadWhoseWritesFailEndsWithTheirCountAndItsOwnExitCode) {
    const test::ShellRun run = Shell("ulimit -f 100 &&", "autoplay --road --levels 1 --seed 7 --profile p.db");
    EXPECT_EQ(run.status, kExitNotSaved) << run.out;
    EXPECT_EQ(Count(run.out, " profile writes failed; the profile on disk misses them"), 1) << run.out;
    EXPECT_GE(Count(run.out, "(File too large)"), 1) << run.out;

    const test::ShellRun fine = Shell("", "autoplay --road --levels 1 --seed 7 --profile q.db");
    EXPECT_EQ(fine.status, 0);
    EXPECT_EQ(Count(fine.out, "profile writes failed"), 0);
}

// The profile's write-ahead log stays small over a long road: ten levels play to their end
// under a file-size limit of 256 KB (512 of the shell's blocks of 512 bytes).
TEST_F(ProfileDiskEndToEnd, ALongRoadFitsUnderASmallFileSizeLimit) {
    const test::ShellRun run = Shell("ulimit -f 512 &&", "autoplay --road --levels 10 --seed 7 --profile p.db");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(Count(run.out, "profile writes failed"), 0) << run.out;
}

// The kernel failing one read while the profile opens (the n-th pread, injected by strace), with
// EIO or returning fewer bytes than asked inside the file: an error that leaves the profile
// where it is; the next run finds it whole.
TEST_F(ProfileDiskEndToEnd, AReadTheKernelFailsLeavesTheProfileWhereItIs) {
    if (Shell("strace -f -o /dev/null true && echo traced").out != "traced\n") {
        GTEST_SKIP() << "strace cannot trace here";
    }
    ASSERT_EQ(Shell("", "profile set TotalGold int 1234 --profile p.db").status, 0);
    for (const std::string failure : {"error=EIO", "retval=0"}) {
        bool refused = false;
        for (int read = 1; read <= 8; ++read) {
            const std::string inject = std::string(test::kWithoutLeakCheck) +
                                       "strace -f -o /dev/null -e inject=pread64:" + failure +
                                       ":when=" + std::to_string(read);
            const test::ShellRun run = Shell(inject, "profile show --profile p.db");
            if (run.status == kExitFailure) {
                refused = true;
                EXPECT_EQ(Count(run.out, "the disk reported an error"), 1) << failure << ", read " << read << run.out;
            }
            EXPECT_EQ(Count(run.out, "damaged"), 0) << failure << ", read " << read << ": " << run.out;
            EXPECT_FALSE(std::filesystem::exists(dir_ / "p.db.damaged")) << failure << ", read " << read;
            EXPECT_EQ(Shell("", "profile get TotalGold --profile p.db").out, "1234\n") << failure << ", read " << read;
        }
        EXPECT_TRUE(refused) << failure;
    }
}

// A profile another process holds is in use before anything looks at it: a file of no or one
// byte that process is creating is neither called a stopped first start nor cut.
TEST_F(ProfileDiskEndToEnd, AProfileAnotherProcessHoldsIsInUseBeforeItsFileIsLookedAt) {
    for (const std::string content : {"", "S"}) {
        WriteFile(dir_ / "p.db", content);
        // The whole file write-locked, as SQLite's locks lie in it.
        const int holder = ::open((dir_ / "p.db").c_str(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(holder, 0);
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        ASSERT_EQ(::fcntl(holder, F_SETLK, &lock), 0);
        const test::ShellRun run = Shell("", "profile show --profile p.db");
        ::close(holder);
        EXPECT_EQ(run.status, kExitFailure) << content.size();
        EXPECT_EQ(run.out, "fps: profile p.db is in use by another process\n") << content.size();
        EXPECT_EQ(ReadFile(dir_ / "p.db"), content);
    }
}

// On a file system that refuses hard links (strace makes every link fail as FAT's do) a damaged
// profile is still moved aside, its log with it, and the game starts; a kill between the
// renames leaves a move the next run finishes.
TEST_F(ProfileDiskEndToEnd, ADamagedProfileWhereHardLinksAreRefusedIsMovedAsideByRenaming) {
    if (Shell("strace -f -o /dev/null true && echo traced").out != "traced\n") {
        GTEST_SKIP() << "strace cannot trace here";
    }
    const std::string noLinks =
        std::string(test::kWithoutLeakCheck) + "strace -f -o /dev/null -e inject=link,linkat:error=EPERM";
    const std::string damage = "head -c 4096 /dev/zero | tr '\\0' x > p.db && echo log > p.db-wal";
    for (const bool killed : {false, true}) {
        ASSERT_EQ(Shell("rm -f p.db* && " + damage).status, 0);
        const std::string kill = killed ? " -e inject=rename,renameat,renameat2:signal=KILL:when=2" : "";
        const test::ShellRun run = Shell(noLinks + kill, "profile show --profile p.db");
        if (killed) {
            EXPECT_NE(run.status, 0) << run.out;
            EXPECT_EQ(Shell("", "profile show --profile p.db").status, 0);
        } else {
            EXPECT_EQ(run.status, 0) << run.out;
            EXPECT_EQ(Count(run.out, "moved it aside to p.db.damaged"), 1) << run.out;
        }
        EXPECT_EQ(Shell("cat p.db.damaged-wal").out, "log\n") << killed;
        EXPECT_EQ(Shell("wc -c < p.db.damaged").out, "4096\n") << killed;
        EXPECT_FALSE(std::filesystem::exists(dir_ / "p.db.damaged.moving")) << killed;
        EXPECT_FALSE(std::filesystem::exists(dir_ / "p.db.damaged.1")) << killed;
    }
}

// "file:..." is a file of that name, not a URI whose query could open the profile read-only.
TEST_F(ProfileDiskEndToEnd, AProfileNamedLikeAnSqliteUriIsAPlainFile) {
    const std::string name = "file:p.db?mode=ro";
    ASSERT_EQ(Shell("", "profile set TotalGold int 1234 --profile '" + name + "'").status, 0);
    EXPECT_TRUE(std::filesystem::exists(dir_ / name));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "p.db"));
    EXPECT_EQ(Shell("", "profile get TotalGold --profile '" + name + "'").out, "1234\n");
}

}  // namespace
