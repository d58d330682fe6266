/*
 * Feeds the given or default device figures into an engine of its own and prints what the quality
 * estimate and the resolution scaler make of them. The order in Run matters: the profile is
 * installed first, then the figures are read, and only then is the scaler added, since it changes
 * the screen that the figures come from.
 */
#include "app/DeviceCommand.h"

#include <fmt/format.h>

#include "app/NumberArgument.h"
#include "device/AutoQualityIdentifier.h"
#include "device/ResolutionScaler.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/DeviceProfile.h"
#include "platform/services/Screen.h"

namespace {

// Display sides beyond any screen's are refused, so every product and scaled side stays in range.
constexpr int kLargestSide = 65535;

}  // namespace

// CLI11 keeps references to the fields below, so this object must stay where it is until the parse
// is done. An option left out leaves its field empty, which Run can tell from a given 0.
DeviceCommand::DeviceCommand(CLI::App& app) {
    device_ = app.add_subcommand("device", "The device's figures, its render resolution and quality level");
    // The transform runs before the range check, so the check sees a plain decimal number: "010"
    // arrives as "10", and "0x10" is refused before it.
    device_->add_option("--width", width_, "Display width in pixels")
        ->transform(NumberArgument::Integer())
        ->check(CLI::Range(1, kLargestSide));
    device_->add_option("--height", height_, "Display height in pixels")
        ->transform(NumberArgument::Integer())
        ->check(CLI::Range(1, kLargestSide));
    device_->add_option("--shader", shader_, "Graphics shader level")
        ->transform(NumberArgument::Integer())
        ->check(CLI::NonNegativeNumber);
    device_->add_option("--cpus", cpus_, "Processor count")
        ->transform(NumberArgument::Integer())
        ->check(CLI::PositiveNumber);
    device_->add_option("--memory", memory_, "Graphics memory in megabytes")
        ->transform(NumberArgument::Integer())
        ->check(CLI::NonNegativeNumber);
}

int DeviceCommand::Run(std::ostream& out) const {
    engine::Engine engine;
    engine::DeviceProfile::Settings settings;
    // Each figure is overridden on its own: with only --width given, the height stays the
    // platform's.
    settings.display.width = width_.value_or(settings.display.width);
    settings.display.height = height_.value_or(settings.display.height);
    settings.graphicsShaderLevel = shader_.value_or(settings.graphicsShaderLevel);
    settings.processorCount = cpus_.value_or(settings.processorCount);
    settings.graphicsMemorySize = memory_.value_or(settings.graphicsMemorySize);
    // From here on the device queries answer from these settings.
    engine.AddSystem(std::make_unique<engine::DeviceProfile>(settings));

    // The estimate reads the screen as it is before the scaler lowers it: the display itself.
    const AutoQualityIdentifier::Figures figures = AutoQualityIdentifier::DeviceFigures();
    const AutoQualityIdentifier::Estimate estimate = AutoQualityIdentifier::Judge(figures);
    // No frame is stepped, so the render resolution printed below is what the scaler has set by
    // the time it is added.
    engine::GameObject::Create("ResolutionScaler")->AddComponent<ResolutionScaler>();

    // The display sides come from the figures taken earlier, the render sides from the screen as
    // it is now; the two lines differ when the scaler lowered it.
    out << fmt::format("display: {} x {}\n", figures.width, figures.height)
        << fmt::format("shader level: {}\n", figures.shaderLevel)
        << fmt::format("processors: {}\n", figures.processorCount)
        << fmt::format("graphics memory: {} MB\n", figures.memoryMegabytes)
        << fmt::format("render resolution: {} x {}{}\n", engine::Screen::width(), engine::Screen::height(),
                       engine::Screen::fullScreen() ? ", full screen" : "")
        << fmt::format("quality level: {}\n", QualityLevelName(estimate.level))
        << AutoQualityIdentifier::Reasoning(figures, estimate) << '\n';
    return 0;
}
