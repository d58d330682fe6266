#pragma once
// HostMachine: the figures of the machine the program runs on that the device command can read
// without a window: its processor count and its memory. Each is empty when the system does not
// say.

#include <optional>

class HostMachine {
public:
    static std::optional<int> ProcessorCount();
    // Physical memory in megabytes, at most the largest int.
    static std::optional<int> MemoryMegabytes();
};
