#include "content/VerticalStack.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

// Every frame after the screens' updates: cheap for a short list, and never a frame late.
void VerticalStack::LateUpdate() {
    float y = 0.0f;
    for (engine::Transform* child : transform().children()) {
        if (auto* rect = child->gameObject().GetComponent<engine::RectTransform>()) {
            rect->SetAnchors(engine::Vector2(0.5f, 1.0f));
            rect->anchoredPosition = engine::Vector2(0.0f, y - rowSpacing / 2.0f);
        }
        y -= rowSpacing;
    }
}
