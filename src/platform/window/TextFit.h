#pragma once
// TextFit: how a text is drawn in its rectangle, measured with the face and size it is drawn
// with; the interface renderer draws what it finds and the layout check measures the same. A
// text is drawn at its font size (never under the minimum of 16 canvas pixels) times the text
// scale. Its line breaks always break; it also wraps at its rectangle's width when the
// rectangle is tall enough for two of its lines at the size tried, and is one line otherwise.
// A text too large for its rectangle (or with a word wrapped in two) shrinks, down to the minimum; one that does not
// fit even then keeps the lines the rectangle has room for, each cut to the width with an ellipsis ("…"), and the last
// one also when lines were left out.

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/core/MathTypes.h"

struct ImFont;

namespace engine {

class Text;
class UiFonts;

class TextFit {
public:
    static constexpr float kMinimumSize = 16.0f;  // canvas pixels, before the text scale
    static constexpr std::size_t kMaxLines = 32;
    static constexpr std::string_view kEllipsis = "\u2026";

    struct Line {
        const char* begin = nullptr;
        const char* end = nullptr;
        float width = 0.0f;  // without the ellipsis
        bool ellipsis = false;
    };
    struct Fitted {
        const ImFont* font = nullptr;
        float size = 0.0f;     // window pixels
        float minimum = 0.0f;  // the smallest size it may shrink to, window pixels
        std::array<Line, kMaxLines> lines{};
        std::size_t lineCount = 0;
        Vector2 extent{0.0f};  // the block of lines, ellipses included, window pixels
        bool shrunk = false;
        bool cut = false;  // an ellipsis ends a line
        float ellipsisWidth = 0.0f;
    };

    explicit TextFit(const UiFonts& fonts) : fonts_(fonts) {}

    // `text` in a rectangle of `box` window pixels, where a canvas pixel of text is `textPixel`
    // window pixels (the canvas's scale times the text scale).
    Fitted Fit(const Text& text, Vector2 box, float textPixel) const;

private:
    // Breaks `text` into lines at `size`; whether they fit `box`.
    bool LayOut(std::string_view text, bool monospace, float size, Vector2 box, Fitted& out) const;
    // Keeps the lines that `box` has room for and ends the cut ones with an ellipsis.
    static void Cut(Vector2 box, Fitted& fitted);
    static float Width(const ImFont& font, float size, const char* begin, const char* end);

    const UiFonts& fonts_;
};

}  // namespace engine
