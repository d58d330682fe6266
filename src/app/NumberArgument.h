#pragma once
// NumberArgument: numbers on the command line read one way everywhere: an integer is plain
// decimal digits with an optional leading '-' ("+5", "0x1" and "1e3" are refused, "010" is
// ten), and a number of seconds is a finite decimal number above zero.

#include <CLI/CLI.hpp>
#include <cstdint>
#include <optional>
#include <string>

class NumberArgument {
public:
    // All of `text` as a decimal integer in [min, max]; nothing otherwise.
    static std::optional<std::int64_t> Integer(const std::string& text, std::int64_t min, std::int64_t max);
    // Refuses what Integer refuses, and hands CLI11 the number in its one spelling.
    static CLI::Validator Integer();
    // A finite number of seconds above zero.
    static CLI::Validator Seconds();
};
