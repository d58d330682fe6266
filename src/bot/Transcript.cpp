/*
 * Formats entries as text or JSON and passes each line to Write, which flushes it at once.
 */
#include "bot/Transcript.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

void Transcript::Add(double time, const std::string& kind, const std::string& text, nlohmann::json data) {
    if (!json_) {
        Write(fmt::format("[{:7.2f}] {}", time, text));
        return;
    }
    // Set after the caller's values, so "time", "event" and "text" in `data` are replaced. Times
    // keep two decimals: 12.3456 becomes 12.35.
    data["time"] = std::round(time * 100.0) / 100.0;
    data["event"] = kind;
    data["text"] = text;
    Write(data.dump());
}

void Transcript::AddSummary(const std::vector<std::string>& lines, nlohmann::json data) {
    if (json_) {
        data["event"] = "summary";
        Write(data.dump());
        return;
    }
    for (const std::string& line : lines) Write(line);
}

void Transcript::Write(const std::string& line) {
    out_ << line << '\n';
    out_.flush();
}

nlohmann::json Transcript::NumberOrText(const std::string& text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be read: "12" becomes a number, while "3/6" and values too large for int
    // stay text.
    if (error == std::errc() && end == text.data() + text.size()) return number;
    return text;
}
