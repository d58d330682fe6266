/*
 * Checks that the buffer holds four bytes for each pixel before passing it to stb_image_write, so
 * a short one fails.
 */
#include "platform/window/PngFile.h"

#include <stb_image_write.h>

namespace engine {

bool PngFile::Write(const std::string& path, int width, int height, const std::vector<unsigned char>& pixels) {
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<std::size_t>(width) * height * 4) return false;
    return stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4) != 0;
}

}  // namespace engine
