#pragma once
// What a rewarded ad reports the user earned.

#include <string>

namespace engine {

struct Reward {
    std::string type;
    double amount = 0.0;
};

}  // namespace engine
