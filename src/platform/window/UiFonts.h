#pragma once
// UiFonts: the interface's two faces in Dear ImGui's font atlas, DejaVu Sans for words and
// DejaVu Sans Mono for numbers that change (Debian's fonts-dejavu-core, read where Debian
// installs it). Each face is rasterised at a ladder of sizes, in the drawable's pixels, from the
// smallest a HUD text can be drawn at to the largest title, at the interface's current scale;
// a text is drawn with the smallest rasterisation at least its size, so it is shrunk a little,
// never blown up, and stays crisp on a high-density display. When the scale changes the atlas is
// rasterised again.

#include <array>
#include <string>
#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace engine {

class UiFonts {
public:
    // The text sizes of the ladder, in canvas pixels at the interface's scale.
    static constexpr std::array<float, 11> kLadder{12.0f, 14.0f, 16.0f, 19.0f, 22.0f, 26.0f,
                                                   31.0f, 37.0f, 44.0f, 52.0f, 62.0f};

    // Reads both faces' files where Debian installs them; false, with the reason in `error`, when
    // one is missing.
    bool Load(std::string& error);
    bool Load(const char* sansPath, const char* monoPath, std::string& error);
    // Rasterises the ladder into `atlas` for `pixelsPerTextPixel` (the drawable's pixels per
    // canvas pixel of text) unless it already is; true when the atlas was built again.
    bool Prepare(ImFontAtlas& atlas, float pixelsPerTextPixel, float density);
    // The rasterisation to draw a text of `windowPixels` with (window pixels: ImGui's units).
    ImFont& Face(bool monospace, float windowPixels) const;

private:
    struct Rasters {
        std::vector<char> file;
        std::array<ImFont*, kLadder.size()> sizes{};
    };
    static bool Read(const char* path, std::vector<char>& file, std::string& error);
    void Build(ImFontAtlas& atlas, Rasters& face) const;

    Rasters sans_;
    Rasters mono_;
    std::array<float, kLadder.size()> pixels_{};  // each rung's size in the drawable's pixels
    float density_ = 1.0f;                        // the drawable's pixels per window pixel
    float built_ = 0.0f;
};

}  // namespace engine
