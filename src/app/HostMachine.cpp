/*
 * Asks the standard library and sysconf for the machine's figures, turning zero or negative
 * answers into an empty result and capping large ones at the largest int.
 */
#include "app/HostMachine.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <thread>

std::optional<int> HostMachine::ProcessorCount() {
    const unsigned count = std::thread::hardware_concurrency();
    if (count == 0) return std::nullopt;
    return static_cast<int>(std::min<unsigned>(count, std::numeric_limits<int>::max()));
}

std::optional<int> HostMachine::MemoryMegabytes() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return std::nullopt;
    // Widened to 64 bits before multiplying: 4194304 pages of 4096 bytes make 17179869184 bytes,
    // which is 16384 megabytes.
    const std::int64_t megabytes = static_cast<std::int64_t>(pages) * pageSize / (1024 * 1024);
    return static_cast<int>(std::min<std::int64_t>(megabytes, std::numeric_limits<int>::max()));
}
