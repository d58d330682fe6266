#pragma once
// UiRenderer: every active canvas of the running engine drawn over the 3D view with Dear
// ImGui's draw list, lower sorting orders first and each element after its parent: images as
// rectangles of their colour (a partial fill from the left), texts centred in their
// rectangles (fitted by TextFit), buttons lighter while hovered and darker while pressed, greyed
// when they cannot be operated, slider fills cut at the value, the focused input field
// outlined, a scroll rect's content shown only inside its viewport. Each canvas covers the
// window at one scale (CanvasMapping). What it draws as a raycast target goes to the pointer's
// hit list, cut to the viewport it shows in (a row scrolled out of a list cannot be pressed),
// and the pointer is told once the frame's list is complete. The keyboard and pad focus is an
// outline drawn over everything.

#include <vector>

#include "platform/core/MathTypes.h"
#include "platform/window/CanvasMapping.h"

struct ImDrawList;

namespace engine {

class Canvas;
class GameObject;
class Text;
class TextFit;
class Transform;
class UiFocus;
class UiPointer;

class UiRenderer {
public:
    UiRenderer() { canvases_.reserve(kCanvasCapacity); }

    void Draw(ImDrawList& drawList, const TextFit& fit, Vector2 windowSize, UiPointer& pointer);
    // After Draw: the outline around the focused control, where it was drawn.
    static void DrawFocus(ImDrawList& drawList, const UiPointer& pointer, const UiFocus& focus);

private:
    static constexpr std::size_t kCanvasCapacity = 64;

    struct Frame {
        ImDrawList* drawList;
        const TextFit* fit;
        UiPointer* pointer;
        CanvasMapping mapping;
        float windowHeight;
        Vector2 clipLow;  // what may show, in window pixels (y down)
        Vector2 clipHigh;
    };

    void DrawElement(const Frame& frame, const Transform& element) const;
    // Narrows `frame` to a scroll rect's viewport and pushes that clip; false for any other element.
    static bool ClipToViewport(Frame& frame, const GameObject& object);
    void DrawComponents(const Frame& frame, const Transform& element) const;
    static void DrawText(const Frame& frame, const Text& text, const CanvasMapping::Area& area);

    struct Layer {
        int order;
        int sequence;  // the order the canvases were walked in, for equal orders
        const Canvas* canvas;
    };
    std::vector<Layer> canvases_;
};

}  // namespace engine
