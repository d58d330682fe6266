#pragma once
// QualitySettings: the project's list of quality levels and the one in use.

#include <string>
#include <vector>

namespace engine {

class QualitySettings {
public:
    static const std::vector<std::string>& names();
    static int GetQualityLevel();
    // An index outside the list is refused (logged).
    static void SetQualityLevel(int index);
    // How many times the level was set, for tests and transcripts.
    static int changeCount();
};

}  // namespace engine
