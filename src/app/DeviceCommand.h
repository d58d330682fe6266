#pragma once
// `fps device [--width W --height H --shader S --cpus N --memory MB]`: the device figures, the
// render resolution the resolution scaler sets on that display and the quality level the
// quality estimate proposes, with its reasoning. Figures not given are this machine's processor
// count and memory; the display and shader level, which only a window could read, are a
// simulated device's, and each such figure says where it came from.

#include <CLI/CLI.hpp>
#include <optional>
#include <ostream>

class DeviceCommand {
public:
    // Adds the `device` command to `app`.
    explicit DeviceCommand(CLI::App& app);

    bool parsed() const { return device_->parsed(); }
    // Prints the figures and the two answers; returns the exit code.
    int Run(std::ostream& out) const;

private:
    CLI::App* device_;
    std::optional<int> width_;
    std::optional<int> height_;
    std::optional<int> shader_;
    std::optional<int> cpus_;
    std::optional<int> memory_;
};
