/*
 * Type and Edit act for the player and need an interactable field; they pass through SetText,
 * which trims, stores, mirrors the text to textComponent and notifies listeners, and makes no such
 * check itself.
 */
#include "platform/ui/InputField.h"

#include "platform/ui/UiOperations.h"

namespace engine {

namespace {

// The byte length of the first `limit` characters of UTF-8 `text` (all of it when shorter).
std::size_t PrefixOfCharacters(const std::string& text, int limit) {
    int characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
        // Stops only where a character starts: with limit 2, "aéb" is cut at byte 3, keeping both
        // bytes of "é".
        if (!continuation && characters++ == limit) return i;
    }
    return text.size();
}

}  // namespace

void InputField::SetText(std::string text) {
    if (characterLimit > 0) text.resize(PrefixOfCharacters(text, characterLimit));
    // Compared after trimming, so typing into a full field notifies nobody.
    if (text == text_) return;
    text_ = std::move(text);
    if (textComponent) textComponent->text = text_;
    onValueChanged.Invoke(text_);
}

bool InputField::Type(std::string_view typed) { return Edit(text_ + std::string(typed)); }

bool InputField::Edit(std::string text) {
    if (!IsInteractable()) return false;
    // The operation carries the text as requested, before the limit trims it.
    const UiOperations::Scope operation(*this, {.kind = UiOperation::Kind::Edit, .value = 0.0f, .text = text});
    SetText(std::move(text));
    return true;
}

bool InputField::Submit() {
    if (!IsInteractable()) return false;
    const UiOperations::Scope operation(*this, {.kind = UiOperation::Kind::Submit, .value = 0.0f, .text = {}});
    onEndEdit.Invoke(text_);
    return true;
}

}  // namespace engine
