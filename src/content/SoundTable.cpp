/*
 * Holds the game's sounds as two constant tables of recipes and turns rows into audio clips on
 * request. The first table carries volume and loop for the audio manager, and Build makes its
 * Sound records from that table alone. The second is for sounds that objects play themselves, so
 * it has neither. Clip looks a name up in the first table and then the second, while Clips walks
 * both. All three go through ClipOf, so a sound has the same name, length and recipe whichever way
 * it is asked for. No clip is kept here between calls.
 */
#include "content/SoundTable.h"

#include <array>
#include <string_view>

#include "device/SoundNames.h"
#include "platform/log/Debug.h"

namespace {

using engine::SoundRecipe;
using engine::Waveform;
// A one-letter name keeps the note lists readable. A rest takes a place in the list and counts
// towards noteCount: the menu music ends in 0, R, 0, R, and its count of 32 includes both rests.
constexpr std::int8_t R = SoundRecipe::kRest;

// One sound: its name, its length, the audio manager's volume and loop, and how the window makes it.
struct SoundEntry {
    // The key that Clip compares exactly. It is only a view, so ClipOf and Build copy it into a
    // string of their own.
    std::string_view name;
    // Length of the whole clip, separate from the recipe's own decay and note timings.
    float seconds;
    // Read by Build alone. A clip fetched through Clip does not carry it, so whoever plays that
    // clip sets its own loudness.
    float volume;
    // Like the volume, this reaches only the records from Build and is not part of the clip.
    bool loop;
    // Fields a row leaves out keep SoundRecipe's defaults. Those it names must follow the struct's
    // declaration order, as C++ requires of designated initialisers.
    SoundRecipe recipe;
};

// A spoken-sounding taunt: a buzzing voice stepping through four syllables.
constexpr SoundRecipe Taunt(float hz, std::int8_t a, std::int8_t b, std::int8_t c, std::int8_t d) {
    // The end pitch is derived from the start, so a taunt given 150 Hz ends at 120 Hz. The count
    // stays 4 even when a syllable is a rest, as in 0, 3, R, 5, because the rest fills one of the
    // four places.
    return {.wave = Waveform::Saw,
            .hz = hz,
            .endHz = hz * 0.8f,
            .tone = 0.8f,
            .noise = 0.2f,
            .noiseHz = 2500.0f,
            .attack = 0.02f,
            .decay = 0.25f,
            .notes = {a, b, c, d},
            .noteCount = 4};
}

// A short tone falling away, the interface's click, a little quieter than gunfire.
constexpr SoundRecipe Click(Waveform wave, float hz, float endHz, float decay) {
    // The end pitch decides the character: the play button rises from 880 to 1320 Hz, the back
    // button falls from 660 to 440, and the select button stays at 660 by passing the same value
    // twice.
    return {.wave = wave, .hz = hz, .endHz = endHz, .attack = 0.002f, .decay = decay, .level = 0.6f};
}

// The audio manager's table, in scene order.
constexpr auto kSounds = std::to_array<SoundEntry>({
    {Sounds::MainMenu,
     95.0f,
     0.6f,
     true,
     {.wave = Waveform::Triangle,
      .hz = 220.0f,
      .attack = 0.01f,
      .decay = 0.2f,
      .level = 0.6f,
      .notes = {0, 3, 7, 12, 10, 7, 3, 7, 5, 8, 12, 8, 7, 3, 0, 3, 0, 3, 7, 12, 15, 12, 10, 7, 5, 3, 2, -2, 0, R, 0, R},
      .noteCount = 32,
      .noteSeconds = 0.25f}},
    {Sounds::GameplayBg,
     120.0f,
     0.45f,
     true,
     {.wave = Waveform::Saw,
      .hz = 82.4f,
      .tone = 0.9f,
      .noise = 0.1f,
      .noiseHz = 300.0f,
      .attack = 0.005f,
      .decay = 0.09f,
      .level = 0.6f,
      .notes = {0, 0, 12, 0, 0, 10, 0, 7, 0, 0, 12, 0, 3, 5, 7, 3, 0, 0, 12, 0, 0, 10, 0, 7, 5, 5, 8, 5, 3, 3, 2, R},
      .noteCount = 32,
      .noteSeconds = 0.1875f}},
    {Sounds::LevelComplete,
     4.0f,
     1.0f,
     false,
     {.wave = Waveform::Triangle, .hz = 392.0f, .decay = 0.35f, .notes = {0, 4, 7, 12, 7, 12, 16, 19}, .noteCount = 8}},
    {Sounds::LevelFail,
     3.5f,
     1.0f,
     false,
     {.wave = Waveform::Sine,
      .hz = 330.0f,
      .endHz = 310.0f,
      .decay = 0.5f,
      .notes = {7, 5, 3, 2, 0, -2, -5},
      .noteCount = 7}},
    {Sounds::Breathing,
     6.0f,
     0.8f,
     false,
     {.tone = 0.0f, .noise = 1.0f, .noiseHz = 700.0f, .attack = 0.3f, .wobbleHz = 0.5f, .level = 0.5f}},
    {Sounds::Taunts[0], 1.4f, 0.9f, false, Taunt(150.0f, 0, 3, R, 5)},
    {Sounds::Taunts[1], 1.2f, 0.9f, false, Taunt(170.0f, 5, 0, 0, R)},
    {Sounds::Taunts[2], 1.6f, 0.9f, false, Taunt(140.0f, 0, 2, 4, 7)},
    {Sounds::Taunts[3], 1.1f, 0.9f, false, Taunt(180.0f, 7, 4, R, 0)},
    {Sounds::Taunts[4], 1.5f, 0.9f, false, Taunt(130.0f, 0, R, 3, 0)},
    {Sounds::Taunts[5], 1.3f, 0.9f, false, Taunt(160.0f, 3, 3, 0, -2)},
    {Sounds::PlayButton, 0.3f, 1.0f, false, Click(Waveform::Sine, 880.0f, 1320.0f, 0.08f)},
    {Sounds::SelectButton, 0.25f, 1.0f, false, Click(Waveform::Sine, 660.0f, 660.0f, 0.05f)},
    {Sounds::ButtonClick2, 0.2f, 1.0f, false, Click(Waveform::Square, 1200.0f, 1000.0f, 0.02f)},
    {Sounds::Back, 0.25f, 1.0f, false, Click(Waveform::Sine, 660.0f, 440.0f, 0.06f)},
    {Sounds::BackButton, 0.25f, 1.0f, false, Click(Waveform::Triangle, 587.0f, 392.0f, 0.06f)},
    {Sounds::ItemSelectButton, 0.2f, 1.0f, false, Click(Waveform::Triangle, 990.0f, 990.0f, 0.04f)},
    {Sounds::BuyButton,
     0.6f,
     1.0f,
     false,
     {.wave = Waveform::Square,
      .hz = 988.0f,
      .attack = 0.002f,
      .decay = 0.12f,
      .level = 0.5f,
      .notes = {0, 7},
      .noteCount = 2}},
    {Sounds::DeniedButton,
     0.4f,
     1.0f,
     false,
     {.wave = Waveform::Square, .hz = 110.0f, .level = 0.5f, .notes = {0, R, 0}, .noteCount = 3}},
    {Sounds::Equip,
     0.5f,
     1.0f,
     false,
     {.wave = Waveform::Square,
      .hz = 300.0f,
      .endHz = 150.0f,
      .tone = 0.5f,
      .noise = 0.6f,
      .noiseHz = 3000.0f,
      .attack = 0.001f,
      .decay = 0.08f}},
    {Sounds::CollectChallenge,
     0.8f,
     1.0f,
     false,
     {.wave = Waveform::Triangle, .hz = 523.0f, .decay = 0.15f, .notes = {0, 4, 7, 12}, .noteCount = 4}},
    {Sounds::Headshot,
     0.6f,
     1.0f,
     false,
     {.wave = Waveform::Sine, .hz = 1568.0f, .endHz = 1480.0f, .attack = 0.001f, .decay = 0.2f}},
});

// The sounds the world's objects play themselves (the player and the weapons, the soldiers, the
// barrels' blasts, pickups and coins): a name, a length and a recipe each.
struct WorldSound {
    // Must not repeat a name from the first table. Clip searches that one first, so the row here
    // would never be returned.
    std::string_view name;
    float seconds;
    // With no volume in the row, the recipe's level is the only loudness this table sets.
    SoundRecipe recipe;
};

// A cry: a voice sliding down, roughened by noise.
constexpr SoundRecipe Cry(float hz, float endHz, float decay) {
    // The caller gives the end pitch instead of a fixed fraction, so the slide can grow with the
    // injury: small pain drops from 220 to 170 Hz, death from 200 to 60 with a longer decay.
    return {.wave = Waveform::Saw,
            .hz = hz,
            .endHz = endHz,
            .tone = 0.8f,
            .noise = 0.3f,
            .noiseHz = 1800.0f,
            .attack = 0.02f,
            .decay = decay};
}

// A gunshot: a burst of noise over a falling thump, gone in `decay`.
constexpr SoundRecipe Shot(float noiseHz, float thumpHz, float decay) {
    // Noise at 1.0 against a tone of 0.3 lets the burst dominate the thump. The thump ends at 0.4
    // of its start, so the pistol's goes from 200 to 80 Hz and the shotgun's from 90 to 36.
    return {.wave = Waveform::Square,
            .hz = thumpHz,
            .endHz = thumpHz * 0.4f,
            .tone = 0.3f,
            .noise = 1.0f,
            .noiseHz = noiseHz,
            .attack = 0.001f,
            .decay = decay,
            .level = 0.8f};
}

// Air moving past: soft noise swelling and falling.
constexpr SoundRecipe Whoosh(float noiseHz) {
    // The tone is set to zero explicitly, since leaving it out would bring in the recipe's
    // default. No pitch is needed for the same reason.
    return {.tone = 0.0f, .noise = 1.0f, .noiseHz = noiseHz, .attack = 0.06f, .decay = 0.08f, .level = 0.5f};
}

// A blow on a body: a low tone falling by half under muffled noise.
constexpr SoundRecipe Thud(float hz, float noiseHz, float decay) {
    // The halving follows the start pitch: a bullet on a body goes from 130 to 65 Hz, and the
    // player's heavier hit from 95 to 47.5. The wave is left at the recipe's default.
    return {.hz = hz,
            .endHz = hz * 0.5f,
            .tone = 1.0f,
            .noise = 0.5f,
            .noiseHz = noiseHz,
            .attack = 0.002f,
            .decay = decay,
            .level = 0.8f};
}

// The array takes its size from its rows, so a new row needs no count changed elsewhere, and both
// Clip and Clips pick it up. A row with notes must still state a noteCount that matches its list,
// rests included: the reload's 0, R, R, 5 counts as 4.
constexpr auto kWorldSounds = std::to_array<WorldSound>({
    {Sounds::PistolShot, 0.25f, Shot(6000.0f, 200.0f, 0.04f)},
    {Sounds::RifleShot, 0.3f, Shot(5000.0f, 150.0f, 0.06f)},
    {Sounds::ShotgunShot, 0.5f, Shot(2500.0f, 90.0f, 0.12f)},
    {Sounds::SniperShot, 0.6f, Shot(4000.0f, 120.0f, 0.15f)},
    {Sounds::KnifeSwing, 0.25f, Whoosh(3000.0f)},
    {Sounds::GrenadeThrow, 0.3f, Whoosh(1500.0f)},
    {Sounds::Reload,
     0.5f,
     {.wave = Waveform::Square,
      .hz = 800.0f,
      .tone = 0.6f,
      .noise = 0.5f,
      .noiseHz = 5000.0f,
      .attack = 0.001f,
      .decay = 0.02f,
      .level = 0.5f,
      .notes = {0, R, R, 5},
      .noteCount = 4}},
    {Sounds::EmptyClick, 0.1f, Click(Waveform::Square, 1500.0f, 1400.0f, 0.01f)},
    // A blast: a bright burst over a falling thump, and a deep rumble rolling on after it.
    {Sounds::Explosion,
     1.5f,
     {.hz = 60.0f,
      .endHz = 30.0f,
      .tone = 0.4f,
      .noise = 1.0f,
      .noiseHz = 400.0f,
      .attack = 0.002f,
      .decay = 0.25f,
      .rumble = 1.2f,
      .rumbleHz = 70.0f,
      .rumbleDecay = 0.6f,
      .level = 0.95f}},
    {Sounds::EnemyShot,
     0.3f,
     {.wave = Waveform::Square,
      .hz = 120.0f,
      .endHz = 50.0f,
      .tone = 0.3f,
      .noise = 1.0f,
      .attack = 0.001f,
      .decay = 0.05f,
      .level = 0.7f}},
    {Sounds::HitMarker, 0.1f, Click(Waveform::Square, 2000.0f, 1800.0f, 0.015f)},
    {Sounds::PainLittle, 0.4f, Cry(220.0f, 170.0f, 0.15f)},
    {Sounds::PainBig, 0.7f, Cry(190.0f, 120.0f, 0.25f)},
    {Sounds::PainDrown,
     0.8f,
     {.hz = 150.0f, .tone = 0.5f, .noise = 1.0f, .noiseHz = 500.0f, .attack = 0.05f, .wobbleHz = 5.0f}},
    {Sounds::Die, 1.2f, Cry(200.0f, 60.0f, 0.5f)},
    {Sounds::DieDrown,
     1.5f,
     {.hz = 100.0f, .endHz = 50.0f, .tone = 0.6f, .noise = 1.0f, .noiseHz = 400.0f, .decay = 0.7f}},
    {Sounds::EnterBulletTime, 0.6f, {.hz = 400.0f, .endHz = 100.0f, .noise = 0.2f, .noiseHz = 800.0f, .attack = 0.05f}},
    {Sounds::ExitBulletTime, 0.6f, {.hz = 100.0f, .endHz = 400.0f, .noise = 0.2f, .noiseHz = 800.0f, .attack = 0.05f}},
    {Sounds::WeaponPickup,
     0.4f,
     {.wave = Waveform::Square,
      .hz = 440.0f,
      .noise = 0.3f,
      .noiseHz = 4000.0f,
      .attack = 0.001f,
      .decay = 0.06f,
      .level = 0.6f,
      .notes = {0, 7},
      .noteCount = 2}},
    {Sounds::WeaponFull, 0.3f, Click(Waveform::Square, 220.0f, 200.0f, 0.05f)},
    {Sounds::AmmoPickup,
     0.3f,
     {.wave = Waveform::Square,
      .hz = 660.0f,
      .tone = 0.5f,
      .noise = 0.6f,
      .noiseHz = 4000.0f,
      .attack = 0.001f,
      .decay = 0.04f,
      .level = 0.6f}},
    {Sounds::AmmoFull, 0.3f, Click(Waveform::Square, 200.0f, 180.0f, 0.05f)},
    {Sounds::HealthPickup, 0.3f, Click(Waveform::Sine, 660.0f, 990.0f, 0.1f)},
    {Sounds::Coin,
     0.3f,
     {.wave = Waveform::Square,
      .hz = 988.0f,
      .attack = 0.001f,
      .decay = 0.08f,
      .level = 0.5f,
      .notes = {0, 5},
      .noteCount = 2}},
    // A step: a short, dull thump of filtered noise, far quieter than gunfire.
    {Sounds::Footstep,
     0.12f,
     {.hz = 75.0f,
      .endHz = 45.0f,
      .tone = 0.5f,
      .noise = 1.0f,
      .noiseHz = 700.0f,
      .attack = 0.002f,
      .decay = 0.025f,
      .level = 0.7f}},
    // A bullet striking stone or wood: a sharp crack, gone at once.
    {Sounds::BulletCrack,
     0.12f,
     {.wave = Waveform::Square,
      .hz = 2400.0f,
      .endHz = 1100.0f,
      .tone = 0.35f,
      .noise = 1.0f,
      .noiseHz = 7000.0f,
      .attack = 0.0005f,
      .decay = 0.015f,
      .level = 0.7f}},
    // A bullet striking a body: a dull, low thud.
    {Sounds::BodyThud, 0.2f, Thud(130.0f, 600.0f, 0.045f)},
    // The player taking a hit: a heavier thud, heard from the middle.
    {Sounds::PlayerHit, 0.25f, Thud(95.0f, 450.0f, 0.07f)},
});

// Accepts either row type because both have a name, a length and a recipe under the same member
// names. Renaming one of these in only one struct stops the file compiling.
template <typename Row>
std::shared_ptr<const engine::AudioClip> ClipOf(const Row& row) {
    return engine::AudioClip::Create(std::string(row.name), row.seconds, row.recipe);
}

}  // namespace

// A plain scan of both tables with a case-sensitive comparison. Each successful call goes through
// AudioClip::Create again, so an object that plays a sound often does better to hold on to the
// result.
std::shared_ptr<const engine::AudioClip> SoundTable::Clip(std::string_view name) {
    for (const SoundEntry& entry : kSounds) {
        if (entry.name == name) return ClipOf(entry);
    }
    for (const WorldSound& sound : kWorldSounds) {
        if (sound.name == name) return ClipOf(sound);
    }
    // Reached only after both tables have been searched to the end. Callers have to allow for the
    // null that follows.
    engine::Debug::LogError("SoundTable: there is no sound called '{}'", name);
    return nullptr;
}

// Lists the manager's sounds first and the world's after them, each in table order. Volume and
// loop are absent, as the clips alone are needed here.
std::vector<std::shared_ptr<const engine::AudioClip>> SoundTable::Clips() {
    std::vector<std::shared_ptr<const engine::AudioClip>> clips;
    for (const SoundEntry& entry : kSounds) clips.push_back(ClipOf(entry));
    for (const WorldSound& sound : kWorldSounds) clips.push_back(ClipOf(sound));
    return clips;
}
// Leaves out the world's sounds, which have no volume or loop to fill a record with. The records
// keep the table's order.
std::vector<Sound> SoundTable::Build() {
    std::vector<Sound> sounds;
    // One record is added per row, so the final size is known and the vector never has to grow
    // inside the loop.
    sounds.reserve(kSounds.size());
    for (const SoundEntry& entry : kSounds) {
        Sound sound;
        sound.name = std::string(entry.name);
        sound.clip = ClipOf(entry);
        sound.volume = entry.volume;
        sound.loop = entry.loop;
        // Music is picked by name and not by the loop flag, although the same two rows are the
        // looping ones today. A third music track must be added to this test, or it stays on the
        // default bus of Sound.
        if (entry.name == Sounds::MainMenu || entry.name == Sounds::GameplayBg) sound.bus = engine::AudioBus::Music;
        // The record is not used again in this pass, so moving it spares a copy of its strings.
        sounds.push_back(std::move(sound));
    }
    return sounds;
}
