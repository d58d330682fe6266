#include "app/DeviceCommand.h"

#include <fmt/format.h>

#include <limits>
#include <string>

#include "app/HostMachine.h"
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
constexpr int kLargestFigure = std::numeric_limits<int>::max();

// Where a figure came from, after it: nothing for one given on the command line.
struct Figure {
    int value;
    const char* source;

    std::string Note() const { return source ? fmt::format(" ({})", source) : std::string(); }
};

constexpr const char* kSimulated = "simulated";

// A figure given, else this machine's where it can be read, else the simulated device's.
Figure FigureOf(const std::optional<int>& given, const std::optional<int>& machine, const char* machineSource,
                int simulated) {
    if (given) return {*given, nullptr};
    if (machine) return {*machine, machineSource};
    return {simulated, kSimulated};
}

}  // namespace

DeviceCommand::DeviceCommand(CLI::App& app) {
    device_ = app.add_subcommand("device", "The device's figures, its render resolution and quality level");
    device_->add_option("--width", width_, "Display width in pixels")
        ->transform(NumberArgument::Integer())
        ->check(CLI::Range(1, kLargestSide));
    device_->add_option("--height", height_, "Display height in pixels")
        ->transform(NumberArgument::Integer())
        ->check(CLI::Range(1, kLargestSide));
    device_->add_option("--shader", shader_, "Graphics shader level")
        ->transform(NumberArgument::Integer())
        ->check(CLI::Range(0, kLargestFigure));
    device_->add_option("--cpus", cpus_, "Processor count (default: this machine's)")
        ->transform(NumberArgument::Integer())
        ->check(CLI::Range(1, kLargestFigure));
    device_->add_option("--memory", memory_, "Graphics memory in megabytes (default: this machine's memory)")
        ->transform(NumberArgument::Integer())
        ->check(CLI::Range(0, kLargestFigure));
}

int DeviceCommand::Run(std::ostream& out) const {
    engine::Engine engine;
    engine::DeviceProfile::Settings settings;
    // The display and the shader level would need the window's libraries to read: those not
    // given are the simulated device's, and say so.
    const bool displayGiven = width_ && height_;
    settings.display.width = width_.value_or(settings.display.width);
    settings.display.height = height_.value_or(settings.display.height);
    const Figure shader = FigureOf(shader_, std::nullopt, nullptr, settings.graphicsShaderLevel);
    const Figure cpus = FigureOf(cpus_, HostMachine::ProcessorCount(), "this machine", settings.processorCount);
    const Figure memory =
        FigureOf(memory_, HostMachine::MemoryMegabytes(), "this machine's memory", settings.graphicsMemorySize);
    settings.graphicsShaderLevel = shader.value;
    settings.processorCount = cpus.value;
    settings.graphicsMemorySize = memory.value;
    engine.AddSystem(std::make_unique<engine::DeviceProfile>(settings));

    // The estimate reads the screen as it is before the scaler lowers it: the display itself.
    const AutoQualityIdentifier::Figures figures = AutoQualityIdentifier::DeviceFigures();
    const AutoQualityIdentifier::Estimate estimate = AutoQualityIdentifier::Judge(figures);
    engine::GameObject::Create("ResolutionScaler")->AddComponent<ResolutionScaler>();

    out << fmt::format("display: {} x {}{}\n", figures.width, figures.height, displayGiven ? "" : " (simulated)")
        << fmt::format("shader level: {}{}\n", figures.shaderLevel, shader.Note())
        << fmt::format("processors: {}{}\n", figures.processorCount, cpus.Note())
        << fmt::format("graphics memory: {} MB{}\n", figures.memoryMegabytes, memory.Note())
        << fmt::format("render resolution: {} x {}{}\n", engine::Screen::width(), engine::Screen::height(),
                       engine::Screen::fullScreen() ? ", full screen" : "")
        << fmt::format("quality level: {}\n", QualityLevelName(estimate.level))
        << AutoQualityIdentifier::Reasoning(figures, estimate) << '\n';
    return 0;
}
