#pragma once
// A platform service stepped with the engine's frame: the physics world, the audio mixer, the
// simulated ad networks. The engine owns its systems (Engine::System<T>) and steps them in the
// order they were created.

namespace engine {

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Once per frame, right after the clock advances, with the frame's real seconds: where a
    // service advances its own clock and delivers what became due (on the main loop).
    virtual void FrameStep(double /*realSeconds*/) {}
    // One physics step of `fixedDeltaTime` game seconds, after every FixedUpdate of the step:
    // advance the world and deliver its contacts.
    virtual void FixedStep(float /*fixedDeltaTime*/) {}
};

}  // namespace engine
