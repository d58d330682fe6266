#pragma once
// A line or block of text drawn in its element's rectangle.

#include <string>

#include "platform/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14;
};

}  // namespace engine
