// Texts fitted to their rectangles with the interface's real fonts, as the window draws them.

#include <gtest/gtest.h>
#include <imgui.h>

#include <string>

#include "platform/ui/Text.h"
#include "platform/window/TextFit.h"
#include "platform/window/UiFonts.h"

namespace {

using engine::TextFit;
using engine::Vector2;

// Each test gets its own loaded fonts, atlas and text. Fit sets up the shared text and runs the
// fitter on it, and Shown turns the result into one string that a test can compare.
class TextFitTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // A fatal failure here ends SetUp and skips the test body, so nothing is prepared or
        // measured with fonts that did not load.
        ASSERT_TRUE(fonts.Load(error)) << error;
        fonts.Prepare(atlas, 1.0f, 1.0f);
    }

    // The fitted lines point into the text, which the fixture keeps.
    TextFit::Fitted Fit(const std::string& words, int fontSize, Vector2 box, float textPixel = 1.0f,
                        bool monospace = false) {
        // Overwrites the words of the previous call, so read a result's lines before fitting
        // again.
        text.text = words;
        text.fontSize = fontSize;
        text.monospace = monospace;
        return fit.Fit(text, box, textPixel);
    }

    // Joins the lines with '|' and adds the ellipsis to a line flagged for it: "one" and a flagged
    // "two" give "one|two…".
    static std::string Shown(const TextFit::Fitted& fitted) {
        std::string shown;
        for (std::size_t n = 0; n < fitted.lineCount; ++n) {
            const TextFit::Line& line = fitted.lines[n];
            if (n > 0) shown += '|';
            shown.append(line.begin, line.end);
            if (line.ellipsis) shown += TextFit::kEllipsis;
        }
        return shown;
    }

    engine::Text text;
    ImFontAtlas atlas;
    engine::UiFonts fonts;
    // Declared after fonts because its initializer uses them, and members are built in declaration
    // order.
    TextFit fit{fonts};
};

struct FitCase {
    const char* name;
    const char* text;
    int fontSize;
    Vector2 box;
    float size;  // the size drawn at; 0: below the font size, above the minimum
    const char* shown;
};

TEST_F(TextFitTest, ATextKeepsItsSizeShrinksToTheMinimumThenEndsWithAnEllipsis) {
    // At text scale 1 the minimum is 16, so a font size of 12 is raised to it. In the last case
    // two of four lines fit in 40 pixels, and the ellipsis goes on "two", though that word is
    // whole.
    const FitCase cases[] = {
        {"fits", "Play", 24, {260, 56}, 24, "Play"},
        {"under the minimum", "Play", 12, {260, 56}, 16, "Play"},
        {"shrinks on one line", "Free 100 Coins", 40, {200, 40}, 0, "Free 100 Coins"},
        {"cut at the minimum", "Anti-Materiel Rifle of the Guard", 24, {120, 30}, 16, "Anti-Materiel Ri…"},
        {"wraps in a tall box",
         "Your settings are kept with your profile",
         28,
         {300, 120},
         28,
         "Your settings are kept|with your profile"},
        {"shrinks rather than break a word", "Anti-Materiel Rifle", 24, {120, 60}, 0, "Anti-Materiel|Rifle"},
        {"line breaks always break", "one\ntwo", 20, {200, 50}, 20, "one|two"},
        {"lines beyond the room are cut", "one\ntwo\nthree\nfour", 16, {200, 40}, 16, "one|two…"},
    };
    for (const FitCase& each : cases) {
        SCOPED_TRACE(each.name);
        const TextFit::Fitted fitted = Fit(each.text, each.fontSize, each.box);
        EXPECT_EQ(Shown(fitted), each.shown);
        if (each.size > 0.0f) {
            EXPECT_FLOAT_EQ(fitted.size, each.size);
        } else {
            // The exact size depends on the font's measurements, so only its bounds are checked;
            // the minimum itself passes.
            EXPECT_LT(fitted.size, static_cast<float>(each.fontSize));
            EXPECT_GE(fitted.size, fitted.minimum);
        }
        EXPECT_GE(fitted.size, TextFit::kMinimumSize);
        // Only the width is held to the box, with a little room for float rounding.
        EXPECT_LE(fitted.extent.x, each.box.x + 0.01f);
        EXPECT_EQ(fitted.cut, std::string(each.shown).find(TextFit::kEllipsis) != std::string::npos);
    }
}

TEST_F(TextFitTest, TheTextScaleEnlargesTheTextAndItsMinimum) {
    const TextFit::Fitted fitted = Fit("Play", 24, {400, 100}, 1.5f);
    // 24 * 1.5 = 36, and the minimum grows alike: 16 * 1.5 = 24.
    EXPECT_FLOAT_EQ(fitted.size, 36.0f);
    EXPECT_FLOAT_EQ(fitted.minimum, 24.0f);
}

TEST_F(TextFitTest, AMonospacedTextKeepsEveryCharactersWidth) {
    const Vector2 box{400, 40};
    // Both calls share the fixture's text, so only the extents are compared, not the lines.
    EXPECT_FLOAT_EQ(Fit("il1", 24, box, 1.0f, true).extent.x, Fit("MW8", 24, box, 1.0f, true).extent.x);
    EXPECT_LT(Fit("il1", 24, box).extent.x, Fit("MW8", 24, box).extent.x) << "the words' face is proportional";
}

// Needs no fixture, whose SetUp would require the real fonts to load.
TEST(UiFonts, AMissingFaceIsAnErrorNamingItsPackage) {
    engine::UiFonts fonts;
    std::string error;
    EXPECT_FALSE(fonts.Load("no-such-font.ttf", "no-such-font.ttf", error));
    EXPECT_EQ(error, "the interface's font no-such-font.ttf is missing (Debian's fonts-dejavu-core)");
}

}  // namespace
