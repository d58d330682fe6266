#pragma once
// Counting the pixels of a captured frame that show a soldier's uniform colour under the view's
// light: the same hue and saturation (the shares of red, green and blue) at a brightness the
// lighting can give it.

#include <vector>

#include "platform/core/Color.h"

namespace test {

bool InUniform(const unsigned char* pixel, engine::Color uniform);

// The pixels of a `width` x `height` RGBA picture in `uniform` within `reach` pixels of (x, y);
// the whole picture without a reach.
int CountUniform(const std::vector<unsigned char>& picture, int width, int height, engine::Color uniform, int x = 0,
                 int y = 0, int reach = 1 << 20);

}  // namespace test
