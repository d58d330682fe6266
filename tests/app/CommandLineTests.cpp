// The fps command line, run in-process.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "platform/log/Debug.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/prefs/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Drives the fps command line in-process, with no shell and no child process: Fps turns a list of
// words into an argv, calls RunCommandLine and returns its exit code with the text of both
// streams. Tests that need stored values use CliProfile, whose Ok adds the test's own profile path
// and expects success; each call is a separate run of the command line, so a value read back has
// been through the profile file. The CliArguments tests cover refusals: an exit code other than 0,
// and a message on the error stream.
struct Result {
    int code;
    std::string out;
    std::string err;
};

// Takes the words after the program name, which is put in front here as argv[0]. The pointers in
// argv borrow the text of the strings in the arguments, which stay alive and unchanged until
// RunCommandLine returns.
Result Fps(const std::vector<std::string>& arguments) {
    std::vector<const char*> argv{"fps"};
    for (const auto& argument : arguments) {
        argv.push_back(argument.c_str());
    }
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
    return {code, out.str(), err.str()};
}

// True for "a\n", false for "", "a" and "a\nb\n": the text must end in its only newline. The empty
// check comes first because back() needs at least one character.
bool IsOneLine(const std::string& text) {
    return !text.empty() && text.back() == '\n' && std::count(text.begin(), text.end(), '\n') == 1;
}

// GoogleTest builds a new fixture object for each test, so every test has its own folder and
// profile path, and nothing set in one is seen in another.
class CliProfile : public ::testing::Test {
protected:
    // Runs `arguments` on this test's profile, expecting success.
    std::string Ok(std::vector<std::string> arguments) {
        // The option goes last, so a test's own words keep their places. The list is taken by
        // value, which leaves the caller's words unchanged.
        arguments.insert(arguments.end(), {"--profile", profile_.string()});
        const Result result = Fps(arguments);
        EXPECT_EQ(result.code, 0) << result.err;
        EXPECT_EQ(result.err, "");
        return result.out;
    }

    // Must stay declared before profile_, whose initializer uses it: members are initialized in
    // order of declaration.
    TempDir dir_;
    fs::path profile_ = dir_ / "profile.db";
};

TEST_F(CliProfile, SetValuesReadBackAndShowListsThemSortedWithTheirTypes) {
    Ok({"profile", "set", "TotalGold", "int", "1000"});
    Ok({"profile", "set", "sensitivityValue", "float", "2.5"});
    // Calls Fps directly to put --profile before the command, where Ok would put it at the end;
    // both places have to work.
    EXPECT_EQ(Fps({"--profile", profile_.string(), "profile", "set", "inputname", "string", "Enter your name"}).code,
              0);
    Ok({"profile", "set", "Game Type", "int", "-5"});
    Ok({"profile", "set", "TotalGems", "int", "7"});
    Ok({"profile", "set", "TotalGems", "string", "none"});  // a write replaces the type

    EXPECT_EQ(Ok({"profile", "get", "TotalGold"}), "1000\n");
    EXPECT_EQ(Ok({"profile", "get", "sensitivityValue"}), "2.5\n");
    EXPECT_EQ(Ok({"profile", "get", "Game Type"}), "-5\n");
    // The order is by character code, so capitals come before small letters and "inputname"
    // follows "TotalGold". TotalGems appears once, as the string that replaced the int 7.
    EXPECT_EQ(Ok({"profile", "show"}),
              "Game Type int -5\n"
              "TotalGems string none\n"
              "TotalGold int 1000\n"
              "inputname string Enter your name\n"
              "sensitivityValue float 2.5\n");
}

TEST_F(CliProfile, ShowAndGetKeepOneEntryPerLineWhateverAKeyOrStringHolds) {
    // The stored text holds a newline, one real backslash before "tab", and a tab at the end. The
    // backslash is printed doubled, which keeps a backslash followed by t distinct from an escaped
    // tab.
    Ok({"profile", "set", "inputname", "string", "two\nlines\\tab\t"});
    Ok({"profile", "set", "a\nkey", "int", "1"});
    EXPECT_EQ(Ok({"profile", "show"}), "a\\nkey int 1\ninputname string two\\nlines\\\\tab\\t\n");
    EXPECT_EQ(Ok({"profile", "get", "inputname"}), "two\\nlines\\\\tab\\t\n");
    // The error line escapes the key as well, or the newline in it would split the message in two.
    const Result missing = Fps({"profile", "get", "no\nkey", "--profile", profile_.string()});
    EXPECT_EQ(missing.err, "fps: the profile has no key 'no\\nkey'\n");
}

// In a place that takes a value, a word that starts with '-' is that value.
TEST_F(CliProfile, DashWordsInValuePlacesAreValues) {
    // Ok still adds --profile after these words, so the option has to be recognised after a value
    // that itself starts with a dash.
    Ok({"profile", "set", "k", "string", "-x"});
    Ok({"profile", "set", "-k", "string", "-inf"});
    Ok({"profile", "set", "n", "int", "-5"});
    Ok({"profile", "set", "f", "float", "-2.5"});
    EXPECT_EQ(Ok({"profile", "show"}), "-k string -inf\nf float -2.5\nk string -x\nn int -5\n");
    EXPECT_EQ(Ok({"profile", "get", "-k"}), "-inf\n");
    const Result help = Fps({"profile", "set", "-h"});
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("Positionals:"), std::string::npos) << "-h is still help: " << help.out;
}

TEST_F(CliProfile, ReadCommandsDoNotCreateAMissingProfile) {
    // Points the profile into a folder that does not exist. Checking for the folder at the end
    // covers both the file and the parent a write would need. An absent profile reads as an empty
    // one: show succeeds with no output, while get fails with 1 for want of the key.
    profile_ = dir_ / "data" / "profile.db";
    EXPECT_EQ(Ok({"profile", "show"}), "");

    const Result get = Fps({"profile", "get", "TotalGold", "--profile", profile_.string()});
    EXPECT_EQ(get.code, 1);
    EXPECT_EQ(get.err, "fps: the profile has no key 'TotalGold'\n");
    EXPECT_FALSE(fs::exists(dir_ / "data"));
}

TEST_F(CliProfile, AProfileInUseIsReportedInOneLine) {
    // Kept in a local so that the store stays open while the command runs. The command shares this
    // process, yet it must still find the profile taken.
    const auto owner = engine::SqlitePreferenceStore::Open(profile_).store;
    ASSERT_NE(owner, nullptr);
    const Result result = Fps({"profile", "show", "--profile", profile_.string()});
    EXPECT_EQ(result.code, 1);
    EXPECT_EQ(result.err, "fps: profile " + profile_.string() + " is in use by another process\n");
}

TEST_F(CliProfile, ADamagedProfileIsMovedAsideAndTheCommandGoesOnWithAFreshOne) {
    WriteFile(profile_, "not a database, not at all, not even close to one");
    // Has to exist before the command runs in order to hear the message. Ok requires an empty
    // error stream, so the move is reported through the log and the command itself still succeeds.
    engine::LogCapture log;
    Ok({"profile", "set", "TotalGold", "int", "1000"});
    EXPECT_EQ(log.Count("moved it aside to " + profile_.string() + ".damaged"), 1);
    EXPECT_EQ(Ok({"profile", "show"}), "TotalGold int 1000\n");
}

TEST_F(CliProfile, MemoryProfileStartsEmpty) {
    const Result result = Fps({"profile", "show", "--profile", ":memory:"});
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.out, "");
    // The name must not be treated as a relative path, which would leave a file called ":memory:"
    // in the working directory.
    EXPECT_FALSE(fs::exists(":memory:"));
}

// The name only labels a failed check; the arguments leave out the program name, as Fps expects.
struct BadCommand {
    const char* name;
    std::vector<std::string> arguments;
};

// Each is refused with one line on stderr and a non-zero exit, and no profile file appears.
TEST(CliArguments, BadCommandsAreRefusedInOneLineAndWriteNothing) {
    // The overflow cases lie just past their types: 2147483648 is one more than the largest 32-bit
    // int, and 1e39 is above the largest float, about 3.4e38.
    const std::vector<BadCommand> cases{
        {"unknown type", {"profile", "set", "TotalGold", "integer", "5"}},
        {"non-numeric int", {"profile", "set", "TotalGold", "int", "12abc"}},
        {"empty int", {"profile", "set", "TotalGold", "int", ""}},
        {"overflowing int", {"profile", "set", "TotalGold", "int", "2147483648"}},
        {"fractional int", {"profile", "set", "TotalGold", "int", "1.5"}},
        {"nan float", {"profile", "set", "sensitivityValue", "float", "nan"}},
        {"-inf float", {"profile", "set", "sensitivityValue", "float", "-inf"}},
        {"plus-signed int", {"profile", "set", "TotalGold", "int", "+5"}},
        {"hexadecimal int", {"profile", "set", "TotalGold", "int", "0x1"}},
        {"unknown option", {"profile", "show", "-x"}},
        {"inf float", {"profile", "set", "sensitivityValue", "float", "inf"}},
        {"overflowing float", {"profile", "set", "sensitivityValue", "float", "1e39"}},
        {"missing value", {"profile", "set", "TotalGold", "int"}},
        {"extra argument", {"profile", "get", "TotalGold", "TotalGems"}},
        {"unknown command", {"frobnicate"}},
        {"unknown profile command", {"profile", "delete", "TotalGold"}},
        {"no profile command", {"profile"}},
        {"no command", {}},
        {"--profile without a path", {"profile", "show", "--profile"}},
        {"--profile with an empty path", {"profile", "set", "TotalGold", "int", "5", "--profile", ""}},
    };
    TempDir dir;
    const fs::path profile = dir / "profile.db";
    for (const auto& bad : cases) {
        auto arguments = bad.arguments;
        // The two cases about --profile itself keep their words as they are, since adding a valid
        // path would supply what they lack.
        if (std::find(arguments.begin(), arguments.end(), "--profile") == arguments.end()) {
            arguments.insert(arguments.end(), {"--profile", profile.string()});
        }
        const Result result = Fps(arguments);
        EXPECT_NE(result.code, 0) << bad.name;
        EXPECT_TRUE(IsOneLine(result.err)) << bad.name << ": " << result.err;
        EXPECT_EQ(result.out, "") << bad.name;
        // The folder is shared by all the cases, so a file left by one also fails those after it.
        // Checking for an empty folder catches files of any name, not just profile.db.
        EXPECT_TRUE(fs::is_empty(dir.Path())) << bad.name;
    }
}

TEST(CliArguments, VersionHelpAndAutoplayUsage) {
    const Result version = Fps({"--version"});
    EXPECT_EQ(version.code, 0);
    EXPECT_TRUE(version.out.starts_with("fps ")) << version.out;
    EXPECT_TRUE(IsOneLine(version.out)) << version.out;

    const Result help = Fps({"--help"});
    EXPECT_EQ(help.code, 0);
    for (const char* command : {"profile", "autoplay", "play"}) {
        EXPECT_NE(help.out.find(command), std::string::npos) << help.out;
    }

    // Refused before any engine starts: a mode past the five, a level past 24, a level missing
    // or given to the road (which picks its own), a level count for a single level or below
    // one, an end-screen step for the road, an unknown step after the end screen, a time limit that is not positive.
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"autoplay", "--mode", "6", "--level", "1"},
                                                {"autoplay", "--mode", "1", "--level", "25"},
                                                {"autoplay", "--mode", "1"},
                                                {"autoplay", "--road", "--level", "2"},
                                                {"autoplay", "--mode", "1", "--level", "1", "--levels", "2"},
                                                {"autoplay", "--road", "--levels", "0"},
                                                {"autoplay", "--road", "--then", "next"},
                                                {"autoplay", "--mode", "1", "--level", "1", "--then", "sideways"},
                                                {"autoplay", "--mode", "1", "--level", "1", "--max-seconds", "0"}}) {
        // Exit code 2 means the arguments were refused; a command that was understood but failed
        // on its profile, such as a get of an absent key, exits with 1.
        const Result refused = Fps(bad);
        EXPECT_EQ(refused.code, 2) << bad.back();
        EXPECT_TRUE(IsOneLine(refused.err)) << refused.err;
    }
}

// Numbers read one way for every option: plain decimal, never a sign, a base or an exponent.
TEST(CliArguments, NumbersAreDecimalEverywhere) {
    for (const char* text : {"+1", "0x1", "1e0", " 1", "1 ", ""}) {
        for (const char* option : {"--mode", "--level", "--seed"}) {
            // The base command is complete, and the bad text arrives in one further option. For
            // --mode and --level that is a second appearance after a valid one, and the bad text
            // must still be refused.
            std::vector<std::string> arguments{"autoplay", "--mode", "1", "--level", "1", "--profile", ":memory:"};
            arguments.insert(arguments.end(), {option, text});
            const Result refused = Fps(arguments);
            EXPECT_EQ(refused.code, 2) << option << " '" << text << "'";
            EXPECT_TRUE(IsOneLine(refused.err)) << refused.err;
        }
        // The same texts are refused as a positional value, so options and stored ints agree on
        // what a number is.
        const Result set = Fps({"profile", "set", "TotalGold", "int", text, "--profile", ":memory:"});
        EXPECT_EQ(set.code, 2) << "profile set '" << text << "'";
    }
}

// A time limit is a finite number of seconds above 0, refused in one short line otherwise.
TEST(CliArguments, MaxSecondsIsAFinitePositiveNumber) {
    // Several of these would pass a plain strtod: it reads "inf", "nan" and the hexadecimal
    // "0x10". "1e400" is beyond the range of a double, and "-1" must be taken as the option's
    // value, not as another option.
    for (const char* seconds : {"0", "-1", "-0.5", "inf", "-inf", "nan", "1e400", "0x10", "ten"}) {
        const Result refused = Fps({"autoplay", "--mode", "1", "--level", "1", "--max-seconds", seconds});
        EXPECT_EQ(refused.code, 2) << seconds;
        EXPECT_EQ(refused.err, std::string("fps: --max-seconds: '") + seconds +
                                   "' is not a finite number of seconds above 0 (see fps --help)\n");
    }
}

// The error names the word it could not place.
TEST(CliArguments, AnUnknownCommandOrOptionIsNamed) {
    // With no command at all there is no word to name, so the last two cases expect the list of
    // commands to choose from.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"frobnicate"}, "frobnicate"},
        {{"profile", "delete", "TotalGold"}, "delete"},
        {{"profile", "show", "--bogus"}, "--bogus"},
        {{"autoplay", "--mode", "1", "--level", "1", "--fast"}, "--fast"},
        {{}, "fps needs a command: autoplay, play, profile"},
        {{"profile"}, "profile needs a command: show, get, set"},
    };
    for (const auto& [arguments, named] : cases) {
        const Result result = Fps(arguments);
        EXPECT_EQ(result.code, 2) << named;
        EXPECT_NE(result.err.find(named), std::string::npos) << result.err;
    }
}

}  // namespace
