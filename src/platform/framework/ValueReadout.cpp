/*
 * Writes a float into a HUD text and keeps the colour that text had on waking.
 */
#include "platform/framework/ValueReadout.h"

#include <array>
#include <charconv>

#include "platform/core/GameObject.h"

namespace engine {

void ValueReadout::Awake() {
    if (!text) text = GetComponent<Text>();
    if (text) textColor = text->color;
}

void ValueReadout::Show(float shown) {
    value = shown;
    if (!text) return;
    std::array<char, 32> digits{};
    // The shortest form of a float fits easily in 32 characters, so the error code is not checked.
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), shown).ptr;
    text->text.assign(digits.data(), end);
}

}  // namespace engine
