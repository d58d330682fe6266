#pragma once
// Blast2DScene: a small flat scene for the 2D blast: a floor, a heap of loose crates and balls
// on it, the blast in their midst and the trigger; a click sets the blast off and knocks the
// camera. It is reached by name ("Blast2D"), not from the menus.

class Blast2DScene {
public:
    static constexpr const char* kName = "Blast2D";
    static constexpr float kForce = 12.0f;

    static void Build();
};
