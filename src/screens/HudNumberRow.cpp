/*
 * Start records a length per text and lays the row out; LateUpdate then compares lengths and
 * redoes the whole row at the first difference, since one wider box shifts all those after it.
 */
#include "screens/HudNumberRow.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

void HudNumberRow::Start() {
    // Both lists are indexed together, so texts must be filled before Start and not grow
    // afterwards.
    laidOutLengths_.assign(texts.size(), 0);
    LayOut();
}

void HudNumberRow::LateUpdate() {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const engine::Text* text = texts[i].Get();
        if (text && text->text.size() != laidOutLengths_[i]) {
            LayOut();
            return;
        }
    }
}

void HudNumberRow::LayOut() {
    float left = 0.0f;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        engine::Text* text = texts[i].Get();
        auto* rect = text ? text->GetComponent<engine::RectTransform>() : nullptr;
        if (!rect) continue;
        laidOutLengths_[i] = text->text.size();
        // Two characters at font size 20 give 2 * 20 * 0.62 = 24.8, centred 12.4 past the left
        // edge.
        const float width = static_cast<float>(text->text.size()) * static_cast<float>(text->fontSize) * kAdvance;
        rect->SetAnchors(engine::Vector2(0.0f, 0.5f));
        rect->sizeDelta.x = width;
        rect->anchoredPosition.x = left + width * 0.5f;
        left += width;
    }
}
