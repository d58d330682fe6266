#pragma once
// ScreenServices: the calls the level screens make on the audio manager, the ad manager, the
// profile and their own template. Each does nothing when its target is missing (a scene
// without an audio or ad manager, a screen template without one of its texts or panels).

#include <string>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

struct ScreenServices {
    static void Play(std::string_view sound);
    static void Stop(std::string_view sound);

    static void ShowRectBanner();
    static void HideRectBanner();
    // Network A's interstitial, else network B's video.
    static void ShowInterstitial();

    // Adds `amount` to the stored "TotalGold", saturating at the int range.
    static void AddGold(int amount);

    static void SetText(const engine::Ref<engine::Text>& text, std::string value);
    static void SetText(const engine::Ref<engine::Text>& text, int value) { SetText(text, std::to_string(value)); }
    static void SetActive(const engine::Ref<engine::GameObject>& object, bool active);
    // The text of the first child of `panel` that carries one; null when none does.
    static engine::Text* FirstChildText(const engine::Ref<engine::GameObject>& panel);
};
