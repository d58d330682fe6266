#pragma once
// The engine clock, read by game code: frame deltas (scaled and real), clocks since start and
// since the scene loaded, the fixed physics step, a smoothed delta, the frame count and the
// global time scale. The engine advances it once per frame from the driver's real delta.

namespace engine {

// The clock's readings; only the engine writes them.
struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float smoothDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    double time = 0.0;
    double realTime = 0.0;
    double levelLoadTime = 0.0;
    int frameCount = 0;
    bool inFixedStep = false;
};

class Time {
public:
    // Seconds of game time this frame (the fixed step while physics steps run).
    static float deltaTime() { return state_.inFixedStep ? state_.fixedDeltaTime : state_.deltaTime; }
    static float unscaledDeltaTime() { return state_.unscaledDeltaTime; }
    // Game time since start: the sum of scaled deltas.
    static float time() { return static_cast<float>(state_.time); }
    static double timeAsDouble() { return state_.time; }
    // Real time since start: the sum of the driver's real deltas.
    static float realtimeSinceStartup() { return static_cast<float>(state_.realTime); }
    static double realtimeAsDouble() { return state_.realTime; }
    static float timeSinceLevelLoad() { return static_cast<float>(state_.time - state_.levelLoadTime); }
    static float fixedDeltaTime() { return state_.fixedDeltaTime; }
    static void SetFixedDeltaTime(float seconds);
    // Exponential average of the game-time delta (weight 0.2 per frame).
    static float smoothDeltaTime() { return state_.smoothDeltaTime; }
    static int frameCount() { return state_.frameCount; }
    static float timeScale() { return state_.timeScale; }
    // A negative scale is refused (logged); 0 freezes game time, waits and physics.
    static void SetTimeScale(float scale);

private:
    friend class Engine;

    static void Reset(float fixedDeltaTime);
    static void Advance(double realDelta);
    static void MarkLevelLoaded() { state_.levelLoadTime = state_.time; }
    static void SetInFixedStep(bool inFixedStep) { state_.inFixedStep = inFixedStep; }

    static inline TimeState state_{};
};

}  // namespace engine
