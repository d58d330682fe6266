#pragma once
// Transcript: the record of an autoplay run. Each entry is stamped with game time and written at
// once, as a text line ("[  12.34] kill 3/6") or as one JSON line, so a run that is cut short
// keeps what it saw. Nothing is kept: a long run costs no more memory than a short one.

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

class Transcript {
public:
    Transcript(std::ostream& out, bool json) : out_(out), json_(json) {}

    // One entry of `kind` at game time `time`; `data` adds the entry's values to its JSON line.
    void Add(double time, const std::string& kind, const std::string& text,
             nlohmann::json data = nlohmann::json::object());
    // A closing block without a time stamp: text lines as they are, or one JSON line.
    void AddSummary(const std::vector<std::string>& lines, nlohmann::json data);

    // A shown value as a JSON number when it is a whole number, else as its text.
    static nlohmann::json NumberOrText(const std::string& text);
    bool json() const { return json_; }

private:
    void Write(const std::string& line);

    std::ostream& out_;
    bool json_;
};
