#pragma once
// AutoplayBot: plays a mission level as a player would, through the player's inputs only. Each
// frame, before the input is latched, it looks at what a player sees (the soldiers, its own
// view, the HUD's counts and health, the screens) and answers with the look, the move stick,
// the action buttons and clicks on visible, interactable buttons: it turns toward the nearest
// living soldier in view at a bounded rate, fires while the crosshair is on a soldier, reloads
// an empty magazine, throws a grenade at two soldiers standing close together, presses the
// medkit button when hurt, shoots an explosive barrel with soldiers beside it, and sidesteps
// while it fights. With no soldier to fight it walks to the nearest coin or pickup lying in the
// level, giving one up after a while, and then back to its spawn. Once an end screen has opened
// it presses the chosen button of it. Once a level it visits the pause screen (AutoplayPauseVisit).
// An idle bot does nothing in the level.
//
// Add it to the engine before anything asks for the input system, so that what it stages in a
// frame is latched in that same frame. Its decisions read game time and scene state only.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bot/AutoplayPauseVisit.h"
#include "bot/AutoplaySights.h"
#include "bot/BarrelSpotter.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/KeptComponent.h"
#include "platform/core/MathTypes.h"

namespace engine {
class Collider;
class LookController;
class NpcBrain;
class WeaponInventory;
class WeaponUnit;
}  // namespace engine

class FPSPlayer;

class AutoplayBot final : public engine::EngineSystem {
public:
    struct Settings {
        bool idle = false;
        std::string endScreenButton;  // pressed once an end screen is up; empty: none
        float maxTurnDegreesPerSecond = 360.0f;
        float turnGain = 0.35f;            // share of the aiming error turned per frame
        float medkitHealthShare = 0.3f;    // of the maximum hit points
        float grenadePairDistance = 3.5f;  // metres between two soldiers worth a grenade
        float grenadeMinRange = 6.0f;
        float grenadeMaxRange = 14.0f;
        float sidestepPeriod = 1.2f;  // seconds of game time per side
        float sidestepStick = 0.6f;
        float detourPeriods = 3.0f;  // sidestep periods per side toward a soldier out of view
        float approachStick = 0.6f;  // forward, toward a soldier out of view
        bool skipCutscene = true;    // press a cutscene's skip button, else watch it to the end
        bool collect = true;         // walks to coins and pickups when no soldier is left to fight
        float collectStick = 1.0f;   // forward, toward a coin or pickup
        float collectGiveUpSeconds = 6.0f;
        // A survival run: the bot stops fighting once the HUD has announced the end of this
        // many waves; 0 fights on.
        int stopAfterWaves = 0;
    };

    explicit AutoplayBot(Settings settings) : settings_(std::move(settings)) {}

    void FrameStep(double realSeconds) override;

    // The end screen button has been pressed.
    bool pressedEndScreenButton() const { return pressed_; }

private:
    struct Aim {
        engine::Vector3 point{0.0f};
        // A throw: the launch angle above the horizontal, in place of the line to the point.
        std::optional<float> launchDegrees;
    };

    void Play(double realSeconds);
    // The survival waves the bot was to fight are over; it stops fighting when they first are.
    bool WavesDone();
    void SwitchAutoShootOff();
    void LeaveEndScreen();
    bool FindPlayer();
    // The nearest living hostile soldier in view, else the nearest living one, and where to aim.
    // It keeps what each soldier's rays showed, for the rest of the frame.
    engine::NpcBrain* ChooseTarget(bool& inView, engine::Vector3& aimPoint);
    // The first of the soldier's head and chest that a ray from the view reaches, if any.
    std::optional<engine::Vector3> VisiblePoint(const engine::NpcBrain& soldier) const;
    // VisiblePoint as the target's choice found it in this frame: the view and the soldiers
    // have not moved since, so its rays are not cast again.
    std::optional<engine::Vector3> SeenThisFrame(const engine::NpcBrain& soldier) const;
    bool TryGrenade(const engine::NpcBrain& target, Aim& aim);
    // A throw at the middle of `target` and another soldier standing close to it, if in reach.
    bool PlanPairThrow(const engine::NpcBrain& target, float throwSpeed, Aim& aim) const;
    const engine::WeaponUnit* GrenadeUnit() const;
    void TurnToward(const Aim& aim, double realSeconds);
    float AimError(const Aim& aim) const;
    void Shoot(engine::WeaponUnit* unit, bool onTarget);
    void HealWhenHurt();
    void Sidestep(bool inView);
    void StopFighting();
    // A cutscene, the gun emplacement's zone or an empty mounted gun: true when it takes the frame.
    bool FollowSetPiece(double realSeconds);
    // Walks toward the nearest coin or pickup still lying in the level, else back to the spawn.
    void Collect(double realSeconds);
    bool CrosshairOnSoldier(const engine::WeaponUnit& unit) const;
    engine::Vector3 ViewOrigin() const;
    engine::Vector3 ViewForward() const;

    Settings settings_;
    engine::Ref<engine::GameObject> player_;
    engine::Ref<engine::WeaponInventory> inventory_;
    engine::KeptComponent<FPSPlayer> vitals_;
    engine::KeptComponent<engine::Collider> zoneEntry_;
    // The scene's objects the bot looks for every frame.
    static constexpr const char* kEndScreens[2] = {"LevelCLearMenu", "LevelFailMenu"};
    BarrelSpotter barrels_;
    AutoplayPauseVisit pauseVisit_;
    AutoplaySights sights_;
    engine::Ref<engine::GameObject> endScreen_;
    int endScreenFrame_ = -1;
    bool pressed_ = false;
    bool firing_ = false;
    Aim throwAim_;
    double throwHoldUntil_ = 0.0;
    double nextGrenadeTime_ = 0.0;
    double nextMedkitTime_ = 0.0;
    engine::Ref<engine::GameObject> collecting_;
    double collectingSince_ = 0.0;
    std::vector<engine::ObjectId> givenUp_;
    std::vector<std::pair<engine::ObjectId, std::optional<engine::Vector3>>> sightings_;  // this frame's
    int wavesEnded_ = 0;  // the last wave the HUD announced as ended
};
