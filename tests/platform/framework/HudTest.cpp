// The player's screen pieces: value and ammunition readouts, the pain flash and the bleed floor.
#include "PlayerFixture.h"
#include "platform/framework/AmmoReadout.h"
#include "platform/framework/BleedEffect.h"
#include "platform/framework/HealthReadout.h"
#include "platform/framework/PainFlash.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {

// Each test puts one HUD component on a new object, drives it through engine frames or a
// coroutine, and reads the result back from the Text, Image or effect it controls. Time moves just
// when a test steps or runs the engine, so each expected value follows from the seconds run so
// far.
class Hud : public ::testing::Test {
protected:
    template <typename T>
    static T* OnText(Color color = Color::white) {
        // Text goes on before T, already coloured, because a readout takes its text and normal
        // colour from the Text it finds.
        GameObject* object = GameObject::Create("Readout");
        object->AddComponent<Text>()->color = color;
        return object->AddComponent<T>();
    }
    engine::Engine engine{test::FramesAt50Hz()};
};

TEST_F(Hud, ValueReadoutShowsTheShortestFormAndKeepsItsNormalColour) {
    auto* health = OnText<HealthReadout>(Color::green);
    EXPECT_EQ(health->textColor, Color::green);
    const struct {
        float value;
        const char* shown;
    } cases[] = {{100.0f, "100"}, {99.5f, "99.5"}, {-3.0f, "-3"}, {0.0f, "0"}};
    for (const auto& c : cases) {
        health->Show(c.value);
        EXPECT_EQ(health->text->text, c.shown);
        EXPECT_FLOAT_EQ(health->value, c.value);
    }
}

TEST_F(Hud, AmmoReadoutWritesOnlyWhenAShownValueChanged) {
    auto* ammo = OnText<AmmoReadout>();
    Text& text = *ammo->text;
    EXPECT_EQ(ammo->lastBullets, -512);
    engine.Step(0.02);
    EXPECT_EQ(text.text, "0/0");  // the first frame always writes

    // Text written from outside survives only if the readout skips its write; an unconditional
    // write would bring back "0/0".
    text.text = "scribbled";
    engine.Step(0.02);
    EXPECT_EQ(text.text, "scribbled");  // nothing changed, nothing written
    ammo->shownBullets = 30;
    ammo->shownAmmo = 90;
    engine.Step(0.02);
    EXPECT_EQ(text.text, "30/90");
    ammo->shownAmmo = 60;
    engine.Step(0.02);
    EXPECT_EQ(text.text, "30/60");
    EXPECT_EQ(ammo->lastAmmo, 60);

    ammo->showMags = false;
    // The count changes along with the flag, so this does not show that the flag alone causes a
    // rewrite.
    ammo->shownBullets = 29;
    engine.Step(0.02);
    EXPECT_EQ(text.text, "29");
}

TEST_F(Hud, PainFlashFadesItsColourOutAndSwitchesOff) {
    GameObject* object = GameObject::Create("PainFlash");
    Image* image = object->AddComponent<Image>();
    auto* flash = object->AddComponent<PainFlash>();
    const Color pain(0.8f, 0.1f, 0.1f, 0.6f);
    flash->StartCoroutine(flash->FadeIn(pain, 0.5f));
    engine.Step(0.02);
    EXPECT_FLOAT_EQ(image->color.r, 0.8f);
    EXPECT_NEAR(image->color.a, 0.6f, 0.03f);
    // About 0.26 s of the 0.5 s fade has passed, leaving 0.6 * 0.48 = 0.29 alpha, within the
    // tolerance of 0.3.
    engine.RunFor(0.24);
    EXPECT_NEAR(image->color.a, 0.3f, 0.03f);
    EXPECT_TRUE(image->isActiveAndEnabled());
    engine.RunFor(0.3);
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
    EXPECT_FALSE(image->isActiveAndEnabled());
    flash->StartCoroutine(flash->FadeIn(pain, 0.5f));
    engine.Step(0.02);
    EXPECT_TRUE(image->isActiveAndEnabled()) << "the next flash shows again";
}

TEST_F(Hud, BloodFadesDownToTheClampedMinimum) {
    auto* bleed = GameObject::Create("Main Camera")->AddComponent<BleedEffect>();
    bleed->bloodAmount = 1.0f;
    BleedEffect::SetMinBloodAmount(0.25f);
    engine.RunFor(1.0);
    EXPECT_NEAR(bleed->bloodAmount, 0.5f, 0.02f);
    engine.RunFor(1.0);
    EXPECT_FLOAT_EQ(bleed->bloodAmount, 0.25f);

    // The setter clamps to 0..1: 1.1 is stored as 1 and -0.5 as 0.
    BleedEffect::SetMinBloodAmount(1.1f);  // health below zero
    EXPECT_FLOAT_EQ(BleedEffect::minBloodAmount(), 1.0f);
    BleedEffect::SetMinBloodAmount(-0.5f);
    EXPECT_FLOAT_EQ(BleedEffect::minBloodAmount(), 0.0f);
}

}  // namespace
