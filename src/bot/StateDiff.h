#pragma once
// StateDiff: where two state dumps (StateDump's JSON lines of one frame) differ: each object
// only one of them holds, and each field whose values differ, as lines a person reads
// ("Soldier 3 (object 245) engine::NpcHealth.hitPoints: 40 / 20"). Objects are matched by
// their place and name.

#include <istream>
#include <string>
#include <vector>

class StateDiff {
public:
    // Throws ReplayError naming `nameA` or `nameB` when a line is not a dump's.
    static std::vector<std::string> Between(std::istream& a, std::istream& b, const std::string& nameA,
                                            const std::string& nameB);
};
