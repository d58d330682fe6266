/*
 * Holds two font files in memory and rasterises them into an ImGui atlas at a ladder of sizes.
 * Load comes first, then Prepare whenever the scale or density may have changed, and only then
 * Face, which returns fonts that the atlas owns. A rebuild discards those fonts, so a reference
 * from Face must not be kept across Prepare.
 */
#include "platform/window/UiFonts.h"

#include <imgui.h>

#include <cmath>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

// Latin-1's printable characters, the dashes, quotes and bullet, and the ellipsis.
constexpr ImWchar kGlyphs[] = {0x0020, 0x007E, 0x00A0, 0x00FF, 0x2013, 0x2014, 0x2018,
                               0x201D, 0x2022, 0x2022, 0x2026, 0x2026, 0};

constexpr float kSmallestPixels = 4.0f;

}  // namespace

bool UiFonts::Load(std::string& error) { return Load(FPS_FONT_SANS, FPS_FONT_MONO, error); }

bool UiFonts::Load(const char* sansPath, const char* monoPath, std::string& error) {
    return Read(sansPath, sans_.file, error) && Read(monoPath, mono_.file, error);
}

bool UiFonts::Read(const char* path, std::vector<char>& file, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    // A file that could not be opened reads as empty, so the check below covers it too.
    file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad() || file.empty()) {
        error = std::string("the interface's font ") + path + " is missing (Debian's fonts-dejavu-core)";
        return false;
    }
    return true;
}

bool UiFonts::Prepare(ImFontAtlas& atlas, float pixelsPerTextPixel, float density) {
    if (pixelsPerTextPixel == built_ && density == density_ && atlas.IsBuilt()) return false;
    built_ = pixelsPerTextPixel;
    density_ = density;
    for (std::size_t rung = 0; rung < kLadder.size(); ++rung) {
        // Whole pixels, with a floor for tiny scales: rung 12 at scale 0.2 is 2.4, rounds to 2 and
        // becomes 4.
        pixels_[rung] = std::max(std::round(kLadder[rung] * pixelsPerTextPixel), kSmallestPixels);
    }
    atlas.Clear();
    Build(atlas, sans_);
    Build(atlas, mono_);
    atlas.Build();
    return true;
}

void UiFonts::Build(ImFontAtlas& atlas, Rasters& face) const {
    for (std::size_t rung = 0; rung < kLadder.size(); ++rung) {
        ImFontConfig config;
        config.FontDataOwnedByAtlas = false;  // the file stays ours, read once
        config.OversampleH = 1;               // each size is rasterised as drawn
        config.OversampleV = 1;
        face.sizes[rung] = atlas.AddFontFromMemoryTTF(face.file.data(), static_cast<int>(face.file.size()),
                                                      pixels_[rung], &config, kGlyphs);
    }
}

ImFont& UiFonts::Face(bool monospace, float windowPixels) const {
    const Rasters& face = monospace ? mono_ : sans_;
    const float wanted = windowPixels * density_;
    for (std::size_t rung = 0; rung < kLadder.size(); ++rung) {
        // The ladder ascends, so the first match is the smallest. The tolerance allows for
        // rounding in Prepare: 12 at scale 1.1 is 13.2, rasterised at 13, and still matches.
        if (pixels_[rung] >= wanted - 0.25f) return *face.sizes[rung];
    }
    // Larger than every rung: the biggest raster is used and scaled up.
    return *face.sizes.back();
}

}  // namespace engine
