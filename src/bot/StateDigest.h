#pragma once
// StateDigest: the full state hash of one frame, with a hash of each part (each component
// class, the transforms, the generator, the clock), so two digests that differ say where.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct StateDigest {
    std::uint64_t total = 0;
    std::vector<std::pair<std::string, std::uint32_t>> parts;  // in the order first walked

    bool operator==(const StateDigest&) const = default;
    // The names of the parts whose hashes differ, or that only one of the two has.
    std::vector<std::string> PartsDifferingFrom(const StateDigest& other) const;
};
