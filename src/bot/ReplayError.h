#pragma once
// ReplayError: a replay file that cannot be read as one: its message says which file and what
// is wrong with it (not a replay, an unknown format, cut short, damaged).

#include <stdexcept>
#include <string>

class ReplayError final : public std::runtime_error {
public:
    explicit ReplayError(const std::string& message) : std::runtime_error(message) {}
};
