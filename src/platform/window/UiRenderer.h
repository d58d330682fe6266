#pragma once
// UiRenderer: every active canvas of the running engine drawn over the 3D view with Dear
// ImGui's draw list, lower sorting orders first and each element after its parent: images as
// rectangles of their colour (a partial fill from the left), texts centred in their
// rectangles, buttons lighter while hovered and darker while pressed, greyed when they cannot
// be operated, slider fills cut at the value, the focused input field outlined. The canvases'
// pixels are stretched over the window. What it draws as a raycast target goes to the
// pointer's hit list, and the pointer is told once the frame's list is complete. The keyboard
// and pad focus is an outline drawn over everything.

#include <vector>

#include "platform/core/MathTypes.h"

struct ImDrawList;
struct ImFont;

namespace engine {

class Canvas;
class Transform;
class UiFocus;
class UiPointer;

class UiRenderer {
public:
    UiRenderer() { canvases_.reserve(kCanvasCapacity); }

    void Draw(ImDrawList& drawList, ImFont& font, Vector2 windowSize, UiPointer& pointer);
    // After Draw: the outline around the focused control, where it was drawn.
    static void DrawFocus(ImDrawList& drawList, const UiPointer& pointer, const UiFocus& focus);

private:
    static constexpr std::size_t kCanvasCapacity = 64;

    struct Frame {
        ImDrawList* drawList;
        ImFont* font;
        UiPointer* pointer;
        Vector2 scale;  // window pixels per canvas pixel
        float windowHeight;
    };

    void DrawElement(const Frame& frame, const Transform& element) const;
    void DrawComponents(const Frame& frame, const Transform& element) const;

    struct Layer {
        int order;
        int sequence;  // the order the canvases were walked in, for equal orders
        const Canvas* canvas;
    };
    std::vector<Layer> canvases_;
};

}  // namespace engine
