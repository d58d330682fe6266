#pragma once
// Writes RGBA pixels, top row first, as a PNG file (stb_image_write).

#include <string>
#include <vector>

namespace engine {

class PngFile {
public:
    // False when the file cannot be written.
    static bool Write(const std::string& path, int width, int height, const std::vector<unsigned char>& pixels);
};

}  // namespace engine
