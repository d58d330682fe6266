#include "platform/window/UiRenderer.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiScale.h"
#include "platform/window/SpriteShapes.h"
#include "platform/window/UiFocus.h"
#include "platform/window/UiPointer.h"

namespace engine {

namespace {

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
    const auto* control = object.GetComponent<Selectable>();
    if (control == nullptr) return 1.0f;
    if (!control->IsInteractable()) return kDisabledTint;
    if (pointer.pressed() == control) return kPressedTint;
    if (pointer.hovered() == control) return kHoverTint;
    return 1.0f;
}

}  // namespace

void UiRenderer::Draw(ImDrawList& drawList, ImFont& font, Vector2 windowSize, UiPointer& pointer) {
    pointer.hits().clear();
    canvases_.clear();
    GameObject::ForEachObjectOfType<Canvas>([this](const Canvas& canvas) {
        if (canvas.isActiveAndEnabled() && canvases_.size() < kCanvasCapacity) {
            canvases_.push_back({canvas.sortingOrder, static_cast<int>(canvases_.size()), &canvas});
        }
    });
    // Sorted in place (no buffer); equal orders keep the order their objects were made in.
    std::sort(canvases_.begin(), canvases_.end(), [](const Layer& a, const Layer& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    for (const Layer& layer : canvases_) {
        const Vector2 size = glm::max(layer.canvas->size, Vector2(1.0f));
        const Frame frame{&drawList, &font, &pointer, windowSize / size, windowSize.y};
        DrawElement(frame, layer.canvas->transform());
    }
    pointer.FrameDrawn();
}

void UiRenderer::DrawFocus(ImDrawList& drawList, const UiPointer& pointer, const UiFocus& focus) {
    const Selectable* focused = focus.focused();
    if (focused == nullptr) return;
    const float ring = std::max(kFocusRing * UiScale::Current().factor(), kLeastFocusRing);
    for (const UiHit& hit : pointer.hits()) {
        const Graphic* graphic = hit.graphic.Get();
        if (graphic == nullptr || graphic->GetComponent<Selectable>() != focused) continue;
        const ImVec2 low(hit.min.x - ring * 0.5f, hit.min.y - ring * 0.5f);
        const ImVec2 high(hit.max.x + ring * 0.5f, hit.max.y + ring * 0.5f);
        drawList.AddRect(low, high, Packed(kFocusLight), 0.0f, 0, ring);
        drawList.AddRect(ImVec2(hit.min.x + 1.0f, hit.min.y + 1.0f), ImVec2(hit.max.x - 1.0f, hit.max.y - 1.0f),
                         Packed(kFocusDark), 0.0f, 0, 1.0f);
        return;
    }
}

void UiRenderer::DrawElement(const Frame& frame, const Transform& element) const {
    const GameObject& object = element.gameObject();
    if (!object.activeInHierarchy() || object.IsDestroyed()) return;
    DrawComponents(frame, element);
    const auto* slider = object.GetComponent<Slider>();
    const auto* rect = object.GetComponent<RectTransform>();
    const bool clip = slider != nullptr && rect != nullptr;
    if (clip) {
        // A slider's children (its fill) show only up to its value.
        const Rect area = rect->ScreenRect();
        const float right = area.min.x + area.size.x * slider->normalizedValue();
        frame.drawList->PushClipRect(ImVec2(area.min.x * frame.scale.x, 0.0f),
                                     ImVec2(right * frame.scale.x, frame.windowHeight), true);
    }
    for (const Transform* child : element.children()) {
        if (child->GetComponent<Canvas>() == nullptr) DrawElement(frame, *child);  // nested canvases sort on their own
    }
    if (clip) frame.drawList->PopClipRect();
}

void UiRenderer::DrawComponents(const Frame& frame, const Transform& element) const {
    const auto* rect = element.GetComponent<RectTransform>();
    if (rect == nullptr || element.GetComponent<Canvas>() != nullptr) return;
    const Rect area = rect->ScreenRect();
    const ImVec2 low(area.min.x * frame.scale.x, frame.windowHeight - area.max().y * frame.scale.y);
    const ImVec2 high(area.max().x * frame.scale.x, frame.windowHeight - area.min.y * frame.scale.y);
    for (const auto& component : element.gameObject().components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic == nullptr || !graphic->isActiveAndEnabled()) continue;
        if (const auto* image = dynamic_cast<const Image*>(graphic)) {
            const ImU32 colour = Packed(image->color, StateTint(element.gameObject(), *frame.pointer));
            if (!SpriteShapes::Draw(*frame.drawList, image->sprite, low, high, colour)) {
                const float right = low.x + (high.x - low.x) * image->fillAmount();
                frame.drawList->AddRectFilled(low, ImVec2(right, high.y), colour);
            }
        } else if (const auto* text = dynamic_cast<const Text*>(graphic); text != nullptr && !text->text.empty()) {
            const float size = static_cast<float>(std::max(text->fontSize, 1)) * frame.scale.y;
            const float width = high.x - low.x;
            const char* begin = text->text.c_str();
            const char* end = begin + text->text.size();
            const ImVec2 extent = frame.font->CalcTextSizeA(size, FLT_MAX, width, begin, end);
            const ImVec2 at(low.x + (width - extent.x) * 0.5f, low.y + (high.y - low.y - extent.y) * 0.5f);
            frame.drawList->AddText(frame.font, size, at, Packed(text->color), begin, end, width);
        }
        if (graphic->raycastTarget && frame.pointer->hits().size() < UiPointer::kHitCapacity) {
            frame.pointer->hits().push_back(
                UiHit{graphic, Vector2(low.x, low.y), Vector2(high.x, high.y), graphic->color.a});
        }
    }
    if (const auto* field = element.GetComponent<InputField>(); field != nullptr && frame.pointer->focused() == field) {
        frame.drawList->AddRect(low, high, Packed(Color::white), 0.0f, 0, 2.0f);
    }
}

}  // namespace engine
