/*
 * Names the parts in which two digests disagree, matching parts by name, so their order in either
 * digest doesn't matter.
 */
#include "bot/StateDigest.h"

#include <algorithm>

namespace {

using Parts = std::vector<std::pair<std::string, std::uint32_t>>;

const std::pair<std::string, std::uint32_t>* Find(const Parts& parts, const std::string& name) {
    const auto found = std::find_if(parts.begin(), parts.end(), [&](const auto& part) { return part.first == name; });
    return found == parts.end() ? nullptr : &*found;
}

}  // namespace

// With A=1, B=2 here and B=3, C=4 there, the result is A, B, C: this digest's parts come first,
// then those only the other has. The totals are not looked at.
std::vector<std::string> StateDigest::PartsDifferingFrom(const StateDigest& other) const {
    std::vector<std::string> differing;
    for (const auto& part : parts) {
        const auto* theirs = Find(other.parts, part.first);
        if (theirs == nullptr || theirs->second != part.second) differing.push_back(part.first);
    }
    for (const auto& part : other.parts) {
        if (Find(parts, part.first) == nullptr) differing.push_back(part.first);
    }
    return differing;
}
