#pragma once
// AutoQualityIdentifier: estimates which quality level the device can carry from its graphics
// capability, processor count, graphics memory and screen size. It only answers: the caller
// decides whether to apply the level.

#include <string>

#include "device/eQualityLevel.h"
#include "platform/core/Component.h"

class AutoQualityIdentifier final : public engine::Component {
public:
    // What the estimate reads from the device.
    struct Figures {
        int shaderLevel = 0;
        int memoryMegabytes = 0;
        int processorCount = 0;
        int width = 0;  // the screen, in pixels
        int height = 0;
    };
    struct Estimate {
        int has = 0;        // the device's score
        float need = 0.0f;  // what a level needs per unit of its multiplier
        eQualityLevel level = eQualityLevel::VeryLow;
    };

    // The figures the platform reports now.
    static Figures DeviceFigures();
    static Estimate Judge(const Figures& figures);
    // "<width>x<height> need <need> has <score> = <level> level".
    static std::string Reasoning(const Figures& figures, const Estimate& estimate);

    // Judges the device's current figures, logs the reasoning and returns the level.
    eQualityLevel AutoChooseQualityLevel();

private:
    static int Score(const Figures& figures);
};
