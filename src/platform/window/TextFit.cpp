/*
 * Searches by trial layouts for a size at which a text's lines fit its box. Fit tries the wanted
 * size, then the minimum, then halves the interval between them; LayOut refills the same Fitted on
 * each try, so it holds the last try, whether that fitted or not. Cut works on the lines of the
 * failed layout at the minimum. Lines are pointers into the text's own characters, so a result is
 * good only while those stay unchanged.
 */
#include "platform/window/TextFit.h"

#include <imgui.h>

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>

#include "platform/ui/Text.h"
#include "platform/window/UiFonts.h"

namespace engine {

namespace {

constexpr float kSlack = 0.01f;  // window pixels a measure may exceed its room by rounding
constexpr int kSearchSteps = 8;  // halvings between the minimum and the wanted size

bool Blank(char c) { return c == ' ' || c == '\t'; }

// A letter or digit (any byte of a UTF-8 sequence counts as one).
bool WordCharacter(char c) {
    // std::isalnum is undefined for negative values, which a plain char above 0x7F can be.
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x80u || std::isalnum(byte) != 0;
}

const char* TrimmedEnd(const char* begin, const char* end) {
    while (end > begin && Blank(end[-1])) --end;
    return end;
}

// The start of the UTF-8 character before `end`.
const char* PreviousCharacter(const char* begin, const char* end) {
    // Continuation bytes have the form 10xxxxxx, so the walk back stops on a lead byte: for "aé"
    // (61 C3 A9) it passes A9 and stops at C3, leaving "a" and no half sequence.
    if (end > begin) --end;
    while (end > begin && (static_cast<unsigned char>(*end) & 0xC0u) == 0x80u) --end;
    return end;
}

const char* NextCharacter(const char* at, const char* end) {
    if (at < end) ++at;
    while (at < end && (static_cast<unsigned char>(*at) & 0xC0u) == 0x80u) ++at;
    return at;
}

}  // namespace

float TextFit::Width(const ImFont& font, float size, const char* begin, const char* end) {
    return font.CalcTextSizeA(size, FLT_MAX, 0.0f, begin, end).x;
}

TextFit::Fitted TextFit::Fit(const Text& text, Vector2 box, float textPixel) const {
    Fitted fitted;
    fitted.minimum = kMinimumSize * textPixel;
    const float wanted = std::max(static_cast<float>(text.fontSize), kMinimumSize) * textPixel;
    if (LayOut(text.text, text.monospace, wanted, box, fitted)) return fitted;
    if (!LayOut(text.text, text.monospace, fitted.minimum, box, fitted)) {
        Cut(box, fitted);
        fitted.shrunk = true;
        return fitted;
    }
    // From here low is a size that fits and high one that does not. Between 16 and 48 the eight
    // halvings narrow the gap to 32 / 256 = 0.125 pixels.
    float low = fitted.minimum;
    float high = wanted;
    for (int step = 0; step < kSearchSteps; ++step) {
        const float middle = (low + high) * 0.5f;
        if (LayOut(text.text, text.monospace, middle, box, fitted)) {
            low = middle;
        } else {
            high = middle;
        }
    }
    // The last size tried may have failed and left its lines in `fitted`, so the best one is laid
    // out again.
    LayOut(text.text, text.monospace, low, box, fitted);
    fitted.shrunk = true;
    return fitted;
}

bool TextFit::LayOut(std::string_view text, bool monospace, float size, Vector2 box, Fitted& out) const {
    const ImFont& font = fonts_.Face(monospace, size);
    out.font = &font;
    out.size = size;
    out.lineCount = 0;
    out.cut = false;
    out.ellipsisWidth = Width(font, size, kEllipsis.data(), kEllipsis.data() + kEllipsis.size());
    // A box 40 high wraps at size 20 but not at 21, so shrinking can turn wrapping on.
    const bool wrap = box.y + kSlack >= 2.0f * size;
    const float scale = size / font.FontSize;
    bool overflow = false;
    bool brokenWord = false;  // a word wider than the box was broken: a smaller size may keep it whole
    const char* at = text.data();
    const char* end = at + text.size();
    while (true) {
        const char* lineEnd = std::find(at, end, '\n');
        // Runs at least once, so an empty text, or an empty stretch between two line breaks, still
        // takes a line of width 0.
        do {
            const char* eol = lineEnd;
            if (wrap) {
                eol = font.CalcWordWrapPositionA(scale, at, lineEnd, box.x);
                // Taking at least one character keeps the loop advancing when not even that fits
                // the width.
                if (eol <= at) eol = NextCharacter(at, lineEnd);  // a word wider than the box
                brokenWord = brokenWord || (eol < lineEnd && WordCharacter(eol[-1]) && WordCharacter(*eol));
            }
            if (out.lineCount == kMaxLines) {
                overflow = true;
                break;
            }
            const char* shown = TrimmedEnd(at, eol);
            out.lines[out.lineCount++] = Line{at, shown, Width(font, size, at, shown), false};
            // Blanks at a wrap belong to neither line: they are trimmed from this one and skipped
            // before the next.
            at = eol;
            while (at < lineEnd && Blank(*at)) ++at;
        } while (at < lineEnd);
        if (overflow || lineEnd == end) break;
        at = lineEnd + 1;
    }
    float widest = 0.0f;
    for (std::size_t n = 0; n < out.lineCount; ++n) widest = std::max(widest, out.lines[n].width);
    out.extent = Vector2(widest, size * static_cast<float>(out.lineCount));
    return !overflow && !brokenWord && widest <= box.x + kSlack && out.extent.y <= box.y + kSlack;
}

void TextFit::Cut(Vector2 box, Fitted& fitted) {
    const ImFont& font = *fitted.font;
    // At least one line is kept, however low the box; a height of 50 at size 16 has room for 3.
    const auto room = static_cast<std::size_t>(std::max(std::floor((box.y + kSlack) / fitted.size), 1.0f));
    if (fitted.lineCount > room) {
        fitted.lineCount = room;
        // Marked here so that the loop below makes room for an ellipsis even on a line that is
        // narrow enough.
        fitted.lines[room - 1].ellipsis = true;
    }
    float widest = 0.0f;
    for (std::size_t n = 0; n < fitted.lineCount; ++n) {
        Line& line = fitted.lines[n];
        if (line.ellipsis || line.width > box.x + kSlack) {
            // Negative when the box is narrower than the ellipsis; the loop then stops at the
            // line's begin and the ellipsis stands alone.
            const float width = box.x - fitted.ellipsisWidth;
            const char* end = line.end;
            while (end > line.begin && Width(font, fitted.size, line.begin, end) > width + kSlack) {
                end = PreviousCharacter(line.begin, end);
            }
            line.end = TrimmedEnd(line.begin, end);
            line.width = Width(font, fitted.size, line.begin, line.end);
            line.ellipsis = true;
            fitted.cut = true;
        }
        widest = std::max(widest, line.width + (line.ellipsis ? fitted.ellipsisWidth : 0.0f));
    }
    fitted.extent = Vector2(widest, fitted.size * static_cast<float>(fitted.lineCount));
}

}  // namespace engine
