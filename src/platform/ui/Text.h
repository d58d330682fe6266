#pragma once
// A line or block of text drawn in its element's rectangle, centred. The window draws it at
// `fontSize` canvas pixels (never under the interface's minimum), times the player's text
// scale; a text too large for its rectangle shrinks to the minimum, then ends with an ellipsis.
// A monospaced text suits numbers that change: its digits keep their places.

#include <string>

#include "platform/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14;
    bool monospace = false;
};

}  // namespace engine
