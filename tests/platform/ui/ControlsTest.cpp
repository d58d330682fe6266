/*
 * Checks how the slider, image and input field limit the values given to them and when they report
 * a change. The tests attach a listener that collects reports, then set values and compare both
 * the stored result and the list of reports. Calls that stand for a player's action, Slide, Type
 * and Submit, also return whether the control could be operated.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"

using namespace engine;

namespace {

class Controls : public testing::Test {
protected:
    template <typename T>
    T* Make(const char* name) {
        return GameObject::Create(name)->AddComponent<T>();
    }
    Engine engine;
};

TEST_F(Controls, SliderValuesStayInRangeAndChangesAreReportedOnce) {
    struct Case {
        float min, max;
        bool whole;
        float set, expected;
    };
    // The range also works with its ends swapped: 12 in 10..0 becomes 10. Whole numbers round a
    // half up, so 2.5 gives 3, and NaN falls to the minimum.
    const Case cases[] = {
        {0, 10, false, 2.25f, 2.25f},
        {0, 10, false, -3, 0},
        {0, 10, false, 11, 10},
        {0, 10, true, 2.5f, 3},
        {0, 10, true, 2.4f, 2},
        {10, 0, false, 12, 10},
        {1, 5, false, std::numeric_limits<float>::quiet_NaN(), 1},
    };
    for (const Case& c : cases) {
        auto* slider = Make<Slider>("Slider");
        slider->SetMaxValue(c.max);
        slider->SetMinValue(c.min);
        slider->SetWholeNumbers(c.whole);
        std::vector<float> reported;
        // Attached after the range is set, so value moves caused by the setup are not counted.
        slider->onValueChanged.AddListener([&reported](float value) { reported.push_back(value); });
        slider->SetValue(c.set);
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.expected) << c.min << ".." << c.max << " set " << c.set;
        // The slider already rests at the lower end, so a case that ends there reports nothing,
        // such as -3 held to 0. The others report once, since setting the same value again is no
        // change.
        const bool moved = c.expected != std::min(c.min, c.max);
        EXPECT_EQ(reported.size(), moved ? 1u : 0u) << "set " << c.set;
    }
}

TEST_F(Controls, NarrowingTheRangeMovesTheValueAndSaysSo) {
    auto* slider = Make<Slider>("Sensitivity");
    slider->SetMaxValue(10);
    // Puts the value at 8 with no report. Cutting the maximum to 5 then pulls it to 5, which is
    // reported, and half of the range 0..5 is 2.5.
    slider->SetValueWithoutNotify(8);
    std::vector<float> reported;
    slider->onValueChanged.AddListener([&reported](float value) { reported.push_back(value); });
    slider->SetMaxValue(5);
    EXPECT_EQ(reported, std::vector<float>{5});
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1.0f);
    slider->SetNormalizedValue(0.5f);
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
}

TEST_F(Controls, APlayerCannotSlideAnInoperableSlider) {
    // interactable stops the player's Slide, which returns false and leaves the value alone. With
    // the default range, sliding to 0.5 gives the value 0.5.
    auto* slider = Make<Slider>("Slider");
    slider->interactable = false;
    EXPECT_FALSE(slider->Slide(0.5f));
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    slider->interactable = true;
    EXPECT_TRUE(slider->Slide(0.5f));
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
}

TEST_F(Controls, ImageFillStaysWithinZeroAndOne) {
    auto* image = Make<Image>("Bar");
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    // Values outside 0..1 go to the nearer end, and NaN counts as empty rather than full.
    for (auto [set, expected] : std::vector<std::pair<float, float>>{
             {0.3f, 0.3f}, {-1, 0}, {1.5f, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}}) {
        image->SetFillAmount(set);
        EXPECT_FLOAT_EQ(image->fillAmount(), expected) << set;
    }
    image->color = Color::red.WithAlpha(0.7f);
    EXPECT_EQ(image->color, (Color{1, 0, 0, 0.7f}));
}

TEST_F(Controls, AnInputFieldShowsWhatIsTypedAndReportsTheEndOfEditing) {
    auto* field = Make<InputField>("Name");
    field->textComponent = GameObject::Create("Label", &field->transform())->AddComponent<Text>();
    field->characterLimit = 6;
    std::vector<std::string> changes, ends;
    field->onValueChanged.AddListener([&changes](const std::string& text) { changes.push_back(text); });
    field->onEndEdit.AddListener([&ends](const std::string& text) { ends.push_back(text); });

    EXPECT_TRUE(field->Type("Zoë"));
    // \"Zoë\" is 3 characters in 4 bytes, so with a limit of 6 only \"Kay\" still fits and \"es\"
    // is cut. Type returns true even so, because the result tells whether the field could be
    // operated, not whether the text fitted.
    EXPECT_TRUE(field->Type("Kayes"));
    EXPECT_EQ(field->text(), "ZoëKay") << "the limit counts characters, not bytes";
    EXPECT_EQ(field->textComponent->text, "ZoëKay");
    EXPECT_TRUE(field->Type("!"));  // already full: no change to report
    EXPECT_TRUE(field->Submit());
    EXPECT_EQ(changes, (std::vector<std::string>{"Zoë", "ZoëKay"}));
    EXPECT_EQ(ends, std::vector<std::string>{"ZoëKay"});

    // An inactive field refuses both calls, and a refused Submit reports no end of editing, so
    // ends keeps its one entry.
    field->gameObject().SetActive(false);
    EXPECT_FALSE(field->Type("x"));
    EXPECT_FALSE(field->Submit());
    EXPECT_EQ(ends.size(), 1u);
}

}  // namespace
