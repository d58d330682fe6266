#pragma once
// The layout faults the screens are known to have today, which the layout check lets pass.

#include <string_view>
#include <vector>

namespace test {

// One line per fault, as the check names it: "SCREEN WxH PATH RULE".
const std::vector<std::string_view>& KnownLayoutFaults();

}  // namespace test
