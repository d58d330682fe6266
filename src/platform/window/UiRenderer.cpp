/*
 * Walks the active canvases back to front, turns their element trees into ImGui draw commands, and
 * records a clipped hit rectangle for the raycast targets it shows. Draw gathers and sorts the
 * canvases, DrawElement recurses through their transforms and sets the clipping, and
 * DrawComponents paints one element and appends its hits, so hit order follows drawing order. A
 * Frame carries the draw list, the canvas mapping and the clip bounds down the recursion.
 * DrawFocus searches the recorded hits, so it must run after Draw.
 */
#include "platform/window/UiRenderer.h"

#include <imgui.h>

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiScale.h"
#include "platform/window/SpriteShapes.h"
#include "platform/window/TextFit.h"
#include "platform/window/UiFocus.h"
#include "platform/window/UiPointer.h"

namespace engine {

namespace {

// Factors on red, green and blue, capped at 1 by Packed: a channel of 0.9 under the hover tint
// comes to 1.08 and is drawn as 1.0. Alpha is not tinted, so a disabled control gets darker but no
// more transparent.
constexpr float kHoverTint = 1.2f;
constexpr float kPressedTint = 0.75f;
constexpr float kDisabledTint = 0.55f;
// The focus: a light ring with a dark one inside it, visible on light and dark buttons alike;
// its width in canvas pixels at the reference size, and never under the least width.
constexpr float kFocusRing = 4.0f;
constexpr float kLeastFocusRing = 2.0f;
constexpr Color kFocusLight{1.0f, 0.9f, 0.3f, 1.0f};
constexpr Color kFocusDark{0.05f, 0.05f, 0.05f, 1.0f};

ImU32 Packed(Color color, float tint = 1.0f) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(std::min(color.r * tint, 1.0f), std::min(color.g * tint, 1.0f),
                                                 std::min(color.b * tint, 1.0f), color.a));
}

// How a control's own image shows its state.
float StateTint(const GameObject& object, const UiPointer& pointer) {
    // The order of the tests decides between states: disabled wins over pressed, and pressed over
    // hovered. The control is looked up on the image's own object, so an image on a child object
    // keeps its plain colour.
    const auto* control = object.GetComponent<Selectable>();
    if (control == nullptr) return 1.0f;
    if (!control->IsInteractable()) return kDisabledTint;
    if (pointer.pressed() == control) return kPressedTint;
    if (pointer.hovered() == control) return kHoverTint;
    return 1.0f;
}

}  // namespace

void UiRenderer::Draw(ImDrawList& drawList, const TextFit& fit, Vector2 windowSize, UiPointer& pointer) {
    // DrawComponents appends to this list, so last frame's hits must go before the walk starts.
    pointer.hits().clear();
    canvases_.clear();
    // Canvases past kCanvasCapacity are left out in walk order, before sorting, whatever their
    // sortingOrder. The limit keeps push_back within the storage reserved by the constructor.
    GameObject::ForEachObjectOfType<Canvas>([this](const Canvas& canvas) {
        if (canvas.isActiveAndEnabled() && canvases_.size() < kCanvasCapacity) {
            canvases_.push_back({canvas.sortingOrder, static_cast<int>(canvases_.size()), &canvas});
        }
    });
    // Sorted in place (no buffer); equal orders keep the order their objects were made in.
    std::sort(canvases_.begin(), canvases_.end(), [](const Layer& a, const Layer& b) {
        // std::sort is not stable, so the sequence number has to settle ties: orders 5, 0, 5
        // walked as 0, 1, 2 are drawn as 1, 0, 2.
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    for (const Layer& layer : canvases_) {
        // The clip bounds start as the whole window, so parts of elements outside it give no hits.
        const Frame frame{&drawList,    &fit,          &pointer,  CanvasMapping(*layer.canvas, windowSize.y),
                          windowSize.y, Vector2(0.0f), windowSize};
        DrawElement(frame, layer.canvas->transform());
    }
    pointer.FrameDrawn(windowSize);
}

void UiRenderer::DrawFocus(ImDrawList& drawList, const UiPointer& pointer, const UiFocus& focus) {
    const Selectable* focused = focus.focused();
    if (focused == nullptr) return;
    // At a scale factor of 1 the ring is 4 pixels wide; at 0.25 it would be 1 and is raised to 2.
    const float ring = std::max(kFocusRing * UiScale::Current().factor(), kLeastFocusRing);
    for (const UiHit& hit : pointer.hits()) {
        const Graphic* graphic = hit.graphic.Get();
        // The reference may have gone null since the hit was recorded. A graphic matches only when
        // it sits on the same object as the focused control.
        if (graphic == nullptr || graphic->GetComponent<Selectable>() != focused) continue;
        // ImGui centres a stroke on its path, so moving the path out by half the width keeps the
        // light ring around the control: a left edge at 100 with a ring of 4 is stroked from about
        // 96 to 100.
        const ImVec2 low(hit.min.x - ring * 0.5f, hit.min.y - ring * 0.5f);
        const ImVec2 high(hit.max.x + ring * 0.5f, hit.max.y + ring * 0.5f);
        drawList.AddRect(low, high, Packed(kFocusLight), 0.0f, 0, ring);
        drawList.AddRect(ImVec2(hit.min.x + 1.0f, hit.min.y + 1.0f), ImVec2(hit.max.x - 1.0f, hit.max.y - 1.0f),
                         Packed(kFocusDark), 0.0f, 0, 1.0f);
        // One ring is enough when a control has several graphics in the list.
        return;
    }
}

void UiRenderer::DrawElement(const Frame& frame, const Transform& element) const {
    const GameObject& object = element.gameObject();
    // Returning here skips the children too, so an inactive element hides its whole subtree.
    if (!object.activeInHierarchy() || object.IsDestroyed()) return;
    DrawComponents(frame, element);
    const auto* slider = object.GetComponent<Slider>();
    const auto* rect = object.GetComponent<RectTransform>();
    const bool clip = slider != nullptr && rect != nullptr;
    if (clip) {
        // A slider's children (its fill) show only up to its value.
        const Rect area = rect->ScreenRect();
        // With a left edge at 100, a width of 200 and a value of 0.25 the cut is at 150, or 300 in
        // the window at a scale of 2. This clips the drawing alone; the Frame's hit bounds are
        // unchanged.
        const float right = area.min.x + area.size.x * slider->normalizedValue();
        const float scale = frame.mapping.scale();
        frame.drawList->PushClipRect(ImVec2(area.min.x * scale, 0.0f), ImVec2(right * scale, frame.windowHeight), true);
    }
    // The copy keeps a viewport's narrower bounds to this subtree; siblings go on with the
    // caller's Frame.
    Frame inside = frame;
    const bool viewport = ClipToViewport(inside, object);
    for (const Transform* child : element.children()) {
        if (child->GetComponent<Canvas>() == nullptr) DrawElement(inside, *child);  // nested canvases sort on their own
    }
    // Each push needs its own pop, in reverse order: the viewport's clip was pushed last.
    if (viewport) frame.drawList->PopClipRect();
    if (clip) frame.drawList->PopClipRect();
}

// Returns whether a clip rectangle was pushed, which the caller must then pop after the children.
bool UiRenderer::ClipToViewport(Frame& frame, const GameObject& object) {
    const auto* rect = object.GetComponent<RectTransform>();
    if (rect == nullptr || object.GetComponent<ScrollRect>() == nullptr) return false;
    const CanvasMapping::Area area = frame.mapping.ToWindow(rect->ScreenRect());
    // Intersecting with the inherited bounds means nested viewports can only shrink: 0 to 300 with
    // 200 to 500 leaves 200 to 300. If they don't overlap, low passes high and DrawComponents
    // records no hits.
    frame.clipLow = glm::max(frame.clipLow, area.min);
    frame.clipHigh = glm::min(frame.clipHigh, area.max);
    frame.drawList->PushClipRect(ImVec2(frame.clipLow.x, frame.clipLow.y), ImVec2(frame.clipHigh.x, frame.clipHigh.y),
                                 true);
    return true;
}

void UiRenderer::DrawComponents(const Frame& frame, const Transform& element) const {
    const auto* rect = element.GetComponent<RectTransform>();
    if (rect == nullptr || element.GetComponent<Canvas>() != nullptr) return;
    const CanvasMapping::Area area = frame.mapping.ToWindow(rect->ScreenRect());
    const ImVec2 low(area.min.x, area.min.y);
    const ImVec2 high(area.max.x, area.max.y);
    for (const auto& component : element.gameObject().components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic == nullptr || !graphic->isActiveAndEnabled()) continue;
        if (const auto* image = dynamic_cast<const Image*>(graphic)) {
            const ImU32 colour = Packed(image->color, StateTint(element.gameObject(), *frame.pointer));
            // A sprite that SpriteShapes does not draw falls back to a rectangle, filled from the
            // left: edges 100 and 300 with a fill of 0.5 stop at 200.
            if (!SpriteShapes::Draw(*frame.drawList, image->sprite, low, high, colour, image->angle)) {
                const float right = low.x + (high.x - low.x) * image->fillAmount();
                frame.drawList->AddRectFilled(low, ImVec2(right, high.y), colour);
            }
        } else if (const auto* text = dynamic_cast<const Text*>(graphic); text != nullptr && !text->text.empty()) {
            DrawText(frame, *text, area);
        }
        // Hits use the visible part of the rectangle, so content scrolled out of a viewport cannot
        // be hit. An empty area gives no hit, while a text with no characters still can. Past
        // kHitCapacity graphics are drawn but not recorded.
        const Vector2 hitLow(std::max(low.x, frame.clipLow.x), std::max(low.y, frame.clipLow.y));
        const Vector2 hitHigh(std::min(high.x, frame.clipHigh.x), std::min(high.y, frame.clipHigh.y));
        const bool shown = hitLow.x < hitHigh.x && hitLow.y < hitHigh.y;
        if (graphic->raycastTarget && shown && frame.pointer->hits().size() < UiPointer::kHitCapacity) {
            frame.pointer->hits().push_back(UiHit{graphic, hitLow, hitHigh, graphic->color.a});
        }
    }
    // Drawn after the loop so the outline lies over the field's own graphics.
    if (const auto* field = element.GetComponent<InputField>(); field != nullptr && frame.pointer->focused() == field) {
        frame.drawList->AddRect(low, high, Packed(Color::white), 0.0f, 0, 2.0f);
    }
}

// The block of fitted lines centred in the text's rectangle, each line from the block's left.
void UiRenderer::DrawText(const Frame& frame, const Text& text, const CanvasMapping::Area& area) {
    const Vector2 box = area.max - area.min;
    const TextFit::Fitted fitted = frame.fit->Fit(text, box, frame.mapping.textPixel());
    // A box of 200 by 50 around a block of 120 by 40 puts the corner 40 pixels in and 5 down.
    const Vector2 corner = area.min + (box - fitted.extent) * 0.5f;
    const ImU32 colour = Packed(text.color);
    for (std::size_t n = 0; n < fitted.lineCount; ++n) {
        const TextFit::Line& line = fitted.lines[n];
        const ImVec2 at(corner.x, corner.y + fitted.size * static_cast<float>(n));
        frame.drawList->AddText(fitted.font, fitted.size, at, colour, line.begin, line.end);
        if (line.ellipsis) {
            // The line points into a range of characters, so the ellipsis is a second draw call,
            // placed where the line's width ends.
            frame.drawList->AddText(fitted.font, fitted.size, ImVec2(at.x + line.width, at.y), colour,
                                    TextFit::kEllipsis.data(), TextFit::kEllipsis.data() + TextFit::kEllipsis.size());
        }
    }
}

}  // namespace engine
