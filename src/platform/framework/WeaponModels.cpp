/*
 * Holds constant tables of primitives, one array of parts per weapon kind, and pairs each with its
 * muzzle, flash, kick and placement numbers. Box, Rod and the hand helpers build the parts at
 * compile time, and Of and Paint are the only ways in from outside. Each WeaponModel only spans
 * its array, so the arrays must keep static storage. Muzzle positions are written by hand and not
 * derived from the parts: when a barrel changes length, its model's muzzle has to be changed too.
 */
#include "platform/framework/WeaponModels.h"

#include <array>

namespace engine {

namespace {

using enum WeaponPaint;

// `size` runs along the part's own axes, before the turn in `degrees`. A part made here never
// leaves the hand, since `leavesHand` keeps its default.
constexpr WeaponPart Box(WeaponPaint paint, Vector3 position, Vector3 size, Vector3 degrees = Vector3(0.0f)) {
    return {PrimitiveType::Cube, paint, position, size, degrees};
}

// A cylinder lying along the barrel.
constexpr WeaponPart Rod(WeaponPaint paint, Vector3 position, float diameter, float length) {
    // The cylinder's own axis is Y, so length goes into the Y size, at half its value, and 90
    // degrees about X lays it along Z. The SMG's barrel, 0.02 wide and 0.12 long, becomes size
    // {0.02, 0.06, 0.02}.
    return {PrimitiveType::Cylinder, paint, position, {diameter, length * 0.5f, diameter}, {90.0f, 0.0f, 0.0f}};
}

// The firing hand on the grip and its forearm reaching back out of view, and the other hand
// under the fore-end `reach` ahead of the grip.
constexpr WeaponPart kGripHand = Box(Skin, {0.0f, -0.045f, -0.005f}, {0.05f, 0.075f, 0.06f}, {-12.0f, 0.0f, 0.0f});
constexpr WeaponPart kGripArm = Box(Sleeve, {0.03f, -0.1f, -0.17f}, {0.075f, 0.075f, 0.26f}, {-20.0f, -8.0f, 0.0f});
constexpr WeaponPart SupportHand(float reach) { return Box(Skin, {-0.005f, -0.02f, reach}, {0.055f, 0.04f, 0.07f}); }
// The forearm's centre lies 0.16 behind the hand, so one `reach` moves both: 0.3 puts the hand at
// z 0.3 and the arm at 0.14. Give SupportHand and SupportArm the same value or they come apart.
constexpr WeaponPart SupportArm(float reach) {
    return Box(Sleeve, {-0.07f, -0.09f, reach - 0.16f}, {0.075f, 0.075f, 0.3f}, {-18.0f, 24.0f, 0.0f});
}

// Held in one hand, so it has no support parts. The two small boxes at y 0.055 are the sights;
// 0.012 high, they top out at 0.061, about the sight line at kSightHeight.
constexpr auto kPistol = std::to_array<WeaponPart>({
    Box(Metal, {0.0f, 0.03f, 0.06f}, {0.032f, 0.04f, 0.2f}),
    Box(Polymer, {0.0f, -0.02f, 0.0f}, {0.028f, 0.09f, 0.042f}, {-14.0f, 0.0f, 0.0f}),
    Box(Polymer, {0.0f, 0.0f, 0.07f}, {0.026f, 0.02f, 0.12f}),
    Box(Metal, {0.0f, 0.055f, 0.15f}, {0.006f, 0.012f, 0.008f}),
    Box(Metal, {0.0f, 0.055f, -0.03f}, {0.022f, 0.012f, 0.008f}),
    kGripHand,
    kGripArm,
});

// The barrel is centred at z 0.24 and 0.12 long, so it ends at 0.30; kSmgModel puts the muzzle
// just past it at 0.31.
constexpr auto kSmg = std::to_array<WeaponPart>({
    Box(Metal, {0.0f, 0.02f, 0.07f}, {0.042f, 0.06f, 0.24f}),
    Rod(Metal, {0.0f, 0.025f, 0.24f}, 0.02f, 0.12f),
    Box(Metal, {0.0f, -0.08f, 0.12f}, {0.024f, 0.15f, 0.035f}, {8.0f, 0.0f, 0.0f}),
    Box(Polymer, {0.0f, -0.03f, 0.0f}, {0.03f, 0.08f, 0.04f}, {-12.0f, 0.0f, 0.0f}),
    Box(Metal, {0.0f, 0.02f, -0.1f}, {0.014f, 0.02f, 0.14f}),
    Box(Metal, {0.0f, 0.055f, 0.17f}, {0.006f, 0.014f, 0.01f}),
    Box(Metal, {0.0f, 0.055f, -0.02f}, {0.024f, 0.014f, 0.01f}),
    kGripHand,
    kGripArm,
    SupportHand(0.17f),
    SupportArm(0.17f),
});

// The support hand's reach of 0.3 matches the centre of the polymer fore-end. The front sight,
// centred at 0.05 and 0.02 high, tops out exactly at the 0.06 sight line.
constexpr auto kRifle = std::to_array<WeaponPart>({
    Box(Metal, {0.0f, 0.015f, 0.06f}, {0.045f, 0.07f, 0.3f}),
    Box(Polymer, {0.0f, 0.01f, 0.3f}, {0.05f, 0.055f, 0.2f}),
    Rod(Metal, {0.0f, 0.02f, 0.48f}, 0.018f, 0.18f),
    Box(Metal, {0.0f, -0.075f, 0.12f}, {0.03f, 0.12f, 0.055f}, {14.0f, 0.0f, 0.0f}),
    Box(Polymer, {0.0f, -0.035f, 0.0f}, {0.03f, 0.08f, 0.04f}, {-14.0f, 0.0f, 0.0f}),
    Box(Polymer, {0.0f, -0.03f, -0.16f}, {0.04f, 0.075f, 0.2f}),
    Box(Metal, {0.0f, 0.05f, 0.06f}, {0.02f, 0.016f, 0.2f}),
    Box(Metal, {0.0f, 0.05f, 0.36f}, {0.006f, 0.02f, 0.01f}),
    kGripHand,
    kGripArm,
    SupportHand(0.3f),
    SupportArm(0.3f),
});

// The upper rod is the barrel, ending at 0.38 + 0.25 = 0.63. The lower one stops at 0.51, so it
// has no part in placing the muzzle.
constexpr auto kShotgun = std::to_array<WeaponPart>({
    Box(Metal, {0.0f, 0.015f, 0.05f}, {0.045f, 0.065f, 0.2f}),
    Rod(Metal, {0.0f, 0.03f, 0.38f}, 0.026f, 0.5f),
    Rod(Metal, {0.0f, -0.005f, 0.32f}, 0.022f, 0.38f),
    Box(Wood, {0.0f, -0.005f, 0.3f}, {0.045f, 0.045f, 0.14f}),
    Box(Wood, {0.0f, -0.03f, -0.03f}, {0.034f, 0.08f, 0.05f}, {-16.0f, 0.0f, 0.0f}),
    Box(Wood, {0.0f, -0.035f, -0.17f}, {0.042f, 0.08f, 0.2f}, {6.0f, 0.0f, 0.0f}),
    Box(Metal, {0.0f, 0.05f, 0.6f}, {0.01f, 0.01f, 0.01f}),
    kGripHand,
    kGripArm,
    SupportHand(0.3f),
    SupportArm(0.3f),
});

constexpr auto kSniper = std::to_array<WeaponPart>({
    Box(Metal, {0.0f, 0.01f, 0.06f}, {0.042f, 0.06f, 0.28f}),
    Rod(Metal, {0.0f, 0.02f, 0.46f}, 0.02f, 0.52f),
    Box(Wood, {0.0f, -0.01f, 0.24f}, {0.05f, 0.05f, 0.26f}),
    Box(Wood, {0.0f, -0.04f, -0.16f}, {0.042f, 0.09f, 0.24f}, {4.0f, 0.0f, 0.0f}),
    Box(Wood, {0.0f, -0.035f, 0.0f}, {0.032f, 0.08f, 0.045f}, {-16.0f, 0.0f, 0.0f}),
    Rod(Polymer, {0.0f, 0.075f, 0.08f}, 0.04f, 0.26f),
    Rod(Polymer, {0.0f, 0.075f, 0.22f}, 0.052f, 0.05f),
    Box(Metal, {0.0f, 0.05f, 0.08f}, {0.015f, 0.02f, 0.1f}),
    Box(Metal, {0.035f, 0.02f, 0.02f}, {0.04f, 0.012f, 0.012f}),
    kGripHand,
    kGripArm,
    SupportHand(0.26f),
    SupportArm(0.26f),
});

// The thin rod starts at 0.54, inside the thick one that ends at 0.58, so no gap shows between
// them. It ends at 0.70, just short of the muzzle at 0.71.
constexpr auto kMachineGun = std::to_array<WeaponPart>({
    Box(Metal, {0.0f, 0.015f, 0.08f}, {0.06f, 0.085f, 0.34f}),
    Rod(Metal, {0.0f, 0.025f, 0.42f}, 0.045f, 0.32f),
    Rod(Metal, {0.0f, 0.025f, 0.62f}, 0.022f, 0.16f),
    Box(Drab, {0.0f, -0.08f, 0.12f}, {0.08f, 0.1f, 0.1f}),
    Box(Polymer, {0.0f, -0.035f, 0.0f}, {0.032f, 0.08f, 0.045f}, {-14.0f, 0.0f, 0.0f}),
    Box(Polymer, {0.0f, -0.03f, -0.17f}, {0.045f, 0.08f, 0.2f}),
    Box(Metal, {0.0f, 0.075f, 0.12f}, {0.012f, 0.03f, 0.14f}),
    Box(Metal, {0.0f, 0.065f, 0.5f}, {0.006f, 0.025f, 0.01f}),
    kGripHand,
    kGripArm,
    SupportHand(0.34f),
    SupportArm(0.34f),
});

// The level's emplacement gun: a heavy receiver held by two spade grips, with a jacketed barrel
// and its ammunition box; both hands are on the grips.
constexpr auto kMounted = std::to_array<WeaponPart>({
    Box(Drab, {-0.07f, 0.0f, 0.16f}, {0.12f, 0.11f, 0.32f}),
    Rod(Metal, {-0.07f, 0.01f, 0.5f}, 0.075f, 0.38f),
    Rod(Metal, {-0.07f, 0.01f, 0.78f}, 0.03f, 0.2f),
    Box(Drab, {0.02f, -0.02f, 0.16f}, {0.07f, 0.12f, 0.16f}),
    Box(Metal, {-0.07f, 0.075f, 0.1f}, {0.03f, 0.04f, 0.03f}),
    Box(Metal, {-0.07f, 0.075f, 0.62f}, {0.008f, 0.03f, 0.01f}),
    Box(Metal, {-0.07f, -0.01f, -0.02f}, {0.16f, 0.025f, 0.03f}),
    Box(Polymer, {0.0f, -0.04f, -0.03f}, {0.03f, 0.09f, 0.04f}),
    Box(Polymer, {-0.14f, -0.04f, -0.03f}, {0.03f, 0.09f, 0.04f}),
    kGripHand,
    kGripArm,
    Box(Skin, {-0.14f, -0.045f, -0.03f}, {0.05f, 0.075f, 0.06f}),
    Box(Sleeve, {-0.17f, -0.1f, -0.19f}, {0.075f, 0.075f, 0.26f}, {-20.0f, 8.0f, 0.0f}),
});

// Uses a hand of its own, centred on the level handle, because kGripHand is tilted for a pistol
// grip. The tip begins at about z 0.19 and the blade ends at 0.195, so the two overlap.
constexpr auto kKnife = std::to_array<WeaponPart>({
    Box(Blade, {0.0f, 0.03f, 0.12f}, {0.006f, 0.03f, 0.15f}),
    Box(Blade, {0.0f, 0.036f, 0.205f}, {0.006f, 0.018f, 0.03f}, {-25.0f, 0.0f, 0.0f}),
    Box(Metal, {0.0f, 0.025f, 0.04f}, {0.016f, 0.06f, 0.012f}),
    Box(Polymer, {0.0f, 0.02f, -0.02f}, {0.022f, 0.028f, 0.1f}),
    Box(Skin, {0.0f, 0.015f, -0.02f}, {0.05f, 0.06f, 0.07f}),
    kGripArm,
});

// The sphere is written out in full because Box can set neither the shape nor `leavesHand`. That
// flag marks the one part that goes with the throw, while hand and arm stay.
constexpr auto kGrenade = std::to_array<WeaponPart>({
    {PrimitiveType::Sphere, Olive, {0.0f, 0.04f, 0.03f}, {0.06f, 0.075f, 0.06f}, Vector3(0.0f), true},
    Box(Skin, {0.0f, 0.0f, 0.0f}, {0.06f, 0.06f, 0.07f}),
    kGripArm,
});

constexpr WeaponModel kHandModel{};
// These initialisers are positional, in the order of WeaponModel's fields, so a field inserted in
// the middle would shift the numbers after it. The zeros here are only spelled out to reach the
// last one, `sightsReach`, at 0.12.
constexpr WeaponModel kPistolModel{kPistol, {0.0f, 0.03f, 0.18f}, 0.07f, 0.03f, 7.0f, Vector3(0.0f), 0.0f, 0.12f};
constexpr WeaponModel kSmgModel{kSmg, {0.0f, 0.025f, 0.31f}, 0.08f, 0.015f, 2.5f};
constexpr WeaponModel kRifleModel{kRifle, {0.0f, 0.02f, 0.58f}, 0.09f, 0.02f, 3.0f};
// The strongest kick of the set, both back (0.06 m) and up (10 degrees).
constexpr WeaponModel kShotgunModel{kShotgun, {0.0f, 0.03f, 0.64f}, 0.13f, 0.06f, 10.0f};
constexpr WeaponModel kSniperModel{kSniper, {0.0f, 0.02f, 0.73f}, 0.1f, 0.05f, 8.0f};
constexpr WeaponModel kMachineGunModel{kMachineGun, {0.0f, 0.025f, 0.71f}, 0.11f, 0.018f, 2.5f};
// The gun's parts are centred 0.07 left of the firing hand's grip, so the muzzle's x and
// `sightsAside` are both -0.07; move the three together.
constexpr WeaponModel kMountedModel{kMounted, {-0.07f, 0.01f, 0.89f}, 0.16f, 0.025f,
                                    1.5f,     {-0.07f, -0.02f, 0.1f}, -0.07f};
// No muzzle, flash or kick, as for the grenade below; the zeros lead up to `hipShift`.
constexpr WeaponModel kKnifeModel{kKnife, Vector3(0.0f), 0.0f, 0.0f, 0.0f, {-0.02f, 0.04f, 0.06f}};
constexpr WeaponModel kGrenadeModel{kGrenade, Vector3(0.0f), 0.0f, 0.0f, 0.0f, {-0.03f, 0.06f, 0.06f}};

}  // namespace

// The result refers to a constant that lives as long as the program, so callers may keep the
// reference. The switch has no default, which lets a compiler warn about a kind added without a
// model; a value outside the enum gets the empty hand model.
const WeaponModel& WeaponModels::Of(WeaponKind kind) {
    switch (kind) {
        case WeaponKind::Hand:
            return kHandModel;
        case WeaponKind::Knife:
            return kKnifeModel;
        case WeaponKind::Pistol:
            return kPistolModel;
        case WeaponKind::Smg:
            return kSmgModel;
        case WeaponKind::Rifle:
            return kRifleModel;
        case WeaponKind::Shotgun:
            return kShotgunModel;
        case WeaponKind::Sniper:
            return kSniperModel;
        case WeaponKind::MachineGun:
            return kMachineGunModel;
        case WeaponKind::Mounted:
            return kMountedModel;
        case WeaponKind::Grenade:
            return kGrenadeModel;
    }
    return kHandModel;
}

Color WeaponModels::Paint(WeaponPaint paint) {
    switch (paint) {
        case Metal:
            return {0.16f, 0.17f, 0.18f};
        case Polymer:
            return {0.09f, 0.09f, 0.08f};
        case Wood:
            return {0.42f, 0.26f, 0.14f};
        case Skin:
            return {0.8f, 0.62f, 0.48f};
        case Sleeve:
            return {0.3f, 0.34f, 0.24f};
        case Blade:
            return {0.72f, 0.74f, 0.76f};
        case Olive:
            return {0.27f, 0.33f, 0.16f};
        case Drab:
            return {0.33f, 0.33f, 0.22f};
    }
    // Reached only by a value outside the enum, as each paint has its case above.
    return Color::white;
}

}  // namespace engine
