// The name entry of the challenges screen, reached from the main menu: it asks for a name only
// while none is stored, and an empty entry never replaces a stored name.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "content/MenuFixture.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace {

using engine::GameObject;

// One state of the stored name before the visit, and what an empty entry must leave behind. The
// last field is checked in three places: the preference, the name on the challenges screen and the
// name on the main menu.
struct NameCase {
    const char* name;
    std::optional<std::string> stored;  // "inputname" before the visit, or no key
    bool entryOpens;
    std::string storedAfterEmptyEntry;
};

class ChallengeNameEntryTest : public test::MenuFixture, public ::testing::WithParamInterface<NameCase> {
protected:
    // Opens the screen as a player does, from the main menu. The click is checked with EXPECT
    // because googletest's ASSERT macros return without a value and so cannot be used in a
    // function that returns one.
    GameObject& OpenChallenges() {
        EXPECT_TRUE(ButtonAt(*GameObject::FindWithTag("MainMenu"), "BtnChallenges")->Click());
        engine.RunFor(0.1);
        return *GameObject::Find("ChallengePanel");
    }
    static std::string Text(GameObject& root, std::string_view name) {
        return Named(root, name)->GetComponent<engine::Text>()->text;
    }
};

TEST_P(ChallengeNameEntryTest, OpensOnlyWithoutANameAndAnEmptyEntryKeepsAStoredOne) {
    const NameCase& c = GetParam();
    // Written before the screen opens, since the entry panel is expected to be up or not as soon
    // as the visit begins. Without a value the key is left absent rather than set to an empty
    // string.
    if (c.stored) engine::Prefs().SetString(Keys::inputname, *c.stored);
    GameObject& screen = OpenChallenges();
    EXPECT_EQ(Named(screen, "NameInputPanel") != nullptr, c.entryOpens);

    // With a name stored the entry starts closed, so the edit button has to bring it up before its
    // store button can be pressed.
    if (!c.entryOpens) {
        ASSERT_TRUE(ButtonAt(screen, "BtnEditName")->Click());
    }
    ASSERT_TRUE(ButtonAt(screen, "NameInputPanel/BtnStoreName")->Click());  // the field left empty
    EXPECT_EQ(Text(screen, "DialoguePanel/Message"), "No name entered");
    EXPECT_EQ(engine::Prefs().GetString(Keys::inputname), c.storedAfterEmptyEntry);
    EXPECT_EQ(Text(screen, "PlayerName"), c.storedAfterEmptyEntry);

    engine.RunFor(3.0);
    ASSERT_TRUE(ButtonAt(screen, "BtnBack")->Click());
    engine.RunFor(0.1);
    EXPECT_EQ(Text(*GameObject::FindWithTag("MainMenu"), "PlayerName"), c.storedAfterEmptyEntry);
}

// The prompt text itself counts as no name. An empty entry on a fresh profile stores "Enter your
// name", and the second case starts from that value and must be asked again; only "Viper" keeps
// the entry closed.
INSTANTIATE_TEST_SUITE_P(StoredNames, ChallengeNameEntryTest,
                         ::testing::Values(NameCase{"NoName", std::nullopt, true, "Enter your name"},
                                           NameCase{"ThePromptStoredByAnEarlierEmptyEntry", "Enter your name", true,
                                                    "Enter your name"},
                                           NameCase{"AName", "Viper", false, "Viper"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChallengeNameEntryTest, ANameEnteredOnceIsNotAskedForAgain) {
    GameObject& first = OpenChallenges();
    ASSERT_TRUE(Named(first, "NameInput")->GetComponent<engine::InputField>()->Type("Viper"));
    ASSERT_TRUE(ButtonAt(first, "NameInputPanel/BtnStoreName")->Click());
    EXPECT_EQ(Named(first, "NameInputPanel"), nullptr);
    ASSERT_TRUE(ButtonAt(first, "BtnBack")->Click());
    engine.RunFor(0.1);

    // The screen is looked up again for the second visit, and its name now has to come from what
    // the first visit stored.
    GameObject& second = OpenChallenges();
    EXPECT_EQ(Named(second, "NameInputPanel"), nullptr);
    EXPECT_EQ(Text(second, "PlayerName"), "Viper");
}

}  // namespace
