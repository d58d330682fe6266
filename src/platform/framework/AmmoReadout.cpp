/*
 * Turns two numbers into HUD text, comparing them each frame with the last pair so that unchanged
 * values cost no rewrite.
 */
#include "platform/framework/AmmoReadout.h"

#include <array>
#include <charconv>

#include "platform/core/GameObject.h"

namespace engine {

void AmmoReadout::Awake() {
    if (!text) text = GetComponent<Text>();
}

void AmmoReadout::Update() {
    if (shownBullets == lastBullets && shownAmmo == lastAmmo) return;
    Write();
    lastBullets = shownBullets;
    lastAmmo = shownAmmo;
}

void AmmoReadout::Write() {
    if (!text) return;
    std::array<char, 12> digits{};  // any int fits
    // to_chars writes no terminator, so the pointer it returns marks the end; 30 and 90 give
    // "30/90".
    text->text.assign(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), shownBullets).ptr);
    if (!showMags) return;
    text->text += '/';
    text->text.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), shownAmmo).ptr);
}

}  // namespace engine
