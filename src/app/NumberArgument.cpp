/*
 * Reads numbers with std::from_chars, which ignores the locale and takes neither leading spaces
 * nor a '+', and demands that the whole text be used up.
 */
#include "app/NumberArgument.h"

#include <charconv>
#include <cmath>
#include <limits>

std::optional<std::int64_t> NumberArgument::Integer(const std::string& text, std::int64_t min, std::int64_t max) {
    std::int64_t number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // "12px" stops at the 'p' and is refused; empty text and numbers beyond 64 bits set the error.
    if (error != std::errc() || stop != end || number < min || number > max) return std::nullopt;
    return number;
}

CLI::Validator NumberArgument::Integer() {
    // The text is taken by reference and rewritten, so later checks see "10" for "010". An empty
    // result means accepted.
    return CLI::Validator(
        [](std::string& text) {
            const auto number =
                Integer(text, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
            if (!number) return "'" + text + "' is not a decimal integer";
            text = std::to_string(*number);
            return std::string();
        },
        "INT");
}

CLI::Validator NumberArgument::Seconds() {
    return CLI::Validator(
        [](const std::string& text) {
            double seconds = 0.0;
            const char* end = text.data() + text.size();
            const auto [stop, error] = std::from_chars(text.data(), end, seconds);
            // from_chars also reads "inf" and "nan", so finiteness needs its own test.
            if (error == std::errc() && stop == end && std::isfinite(seconds) && seconds > 0.0) return std::string();
            return "'" + text + "' is not a finite number of seconds above 0";
        },
        "SECONDS");
}
