#pragma once
// Why an ad did not load.

#include <string>

namespace engine {

struct AdError {
    std::string message;
};

}  // namespace engine
