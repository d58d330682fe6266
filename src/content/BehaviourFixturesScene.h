#pragma once
// BehaviourFixturesScene: a test bench for the small behaviours, reached by name
// ("BehaviourFixtures"), not from the menus. It holds a scatter of boxes (R reloads the first
// scene), floating numbers on Space, the farthest-enemy probe over three dummies, a player body
// that drops through a trigger that arms another onto a contact probe, a turntable, a stomping
// walker beside the camera, a puff that goes after a few seconds, and a canvas of the UI
// helpers: a blinking image, a self-hiding note, a typewriter line and the tap detectors.

class BehaviourFixturesScene {
public:
    static constexpr const char* kName = "BehaviourFixtures";
    static constexpr int kBoxes = 12;

    static void Build();

private:
    static void BuildProbes();
    static void BuildProps();
    static void BuildInterface();
};
