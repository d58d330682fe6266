#pragma once
// ScreenServices: the calls the level screens make on the audio manager, the ad manager, the
// profile and their own template. Each does nothing when its target is missing (a scene
// without an audio or ad manager, a screen template without one of its texts or panels).

#include <string>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Text.h"

struct ScreenServices {
    static void Play(std::string_view sound);
    static void Stop(std::string_view sound);

    static void ShowRectBanner();
    static void HideRectBanner();
    static void ShowBanner();
    // Network A's interstitial, else network B's video.
    static void ShowInterstitial();
    // The way out of a level screen: hide the rectangle banner, show `loadingPanel`, and on real
    // time (the level may be frozen) ask for an interstitial after 2 seconds and load the scene
    // 2 seconds later, by build index when `sceneName` is empty.
    static engine::Routine LeaveLevel(engine::Ref<engine::GameObject> loadingPanel, std::string sceneName,
                                      int buildIndex);

    static void SetText(const engine::Ref<engine::Text>& text, std::string value);
    static void SetText(const engine::Ref<engine::Text>& text, int value) { SetText(text, std::to_string(value)); }
    static void SetActive(const engine::Ref<engine::GameObject>& object, bool active);
    // The text of the first child of `panel` that carries one; null when none does.
    static engine::Text* FirstChildText(const engine::Ref<engine::GameObject>& panel);
};
