#pragma once
// A level screen's surroundings: the ad manager over two networks that always fill, the audio
// manager with the screens' sounds, scenes that count their builds, and a counted store
// overlay. Screens are built as a root with the component and Text children.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "device/AudioManager.h"
#include "monetisation/AdsManagerFixture.h"
#include "platform/audio/AudioSystem.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/ui/Text.h"
#include "support/Recorded.h"

class ScreenFixture : public AdsManagerFixture {
protected:
    void SetUp() override {
        AdsManagerFixture::SetUp();
        ads = &StartedManager(1, 1);
        CreateAudioManager();
        engine::Resources::Register("Menus/StoreMenu", [this] {
            ++storeMenus;
            return engine::GameObject::Create("StoreMenu");
        });
    }

    // Scenes in build order; each counts how often it was built.
    void RegisterScenes(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            engine::SceneManager::Register(name, [this, name] { ++builds[name]; });
        }
    }

    // Loads `name` and lets it build, so that screens made next belong to it.
    void EnterScene(const std::string& name) {
        engine::SceneManager::LoadScene(name);
        engine.Step(kFrame);
    }

    static engine::Text* AddText(engine::GameObject& parent, std::string name) {
        return engine::GameObject::Create(std::move(name), &parent.transform())->AddComponent<engine::Text>();
    }
    static engine::GameObject* AddChild(engine::GameObject& parent, std::string name, bool active = true) {
        engine::GameObject* child = engine::GameObject::Create(std::move(name), &parent.transform());
        child->SetActive(active);
        return child;
    }
    // A panel whose first child carries its message.
    static engine::GameObject* AddMessagePanel(engine::GameObject& parent, std::string name, engine::Text** message) {
        engine::GameObject* panel = AddChild(parent, std::move(name), false);
        *message = AddText(*panel, "Message");
        return panel;
    }

    static bool Playing(std::string_view sound) {
        for (const Sound& entry : AudioManager::Instance->sounds) {
            if (entry.name == sound) return entry.source && entry.source->isPlaying();
        }
        return false;
    }
    static int Starts(const std::string& sound) { return test::StartsOf(sound + "-clip"); }
    static std::vector<std::string> Events() { return test::EventNames(); }
    bool RectBannerOnScreen() const { return ads->rectBannerViewBotLeft->isOnScreen(); }
    std::size_t Interstitials() const { return networkA->shows().size(); }

    Kro_AdsManager* ads = nullptr;
    std::map<std::string, int> builds;
    int storeMenus = 0;

private:
    static Sound MakeSound(std::string name, float seconds, bool loop) {
        Sound sound;
        sound.clip = engine::AudioClip::Create(name + "-clip", seconds);
        sound.name = std::move(name);
        sound.loop = loop;
        return sound;
    }
    static void CreateAudioManager() {
        std::vector<Sound> table{MakeSound("gameplaybg", 30.0f, true), MakeSound("levelfail", 5.0f, false),
                                 MakeSound("levelcomplete", 5.0f, false), MakeSound("selectbtn", 0.3f, false),
                                 MakeSound("playbtn", 0.3f, false)};
        engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>(std::move(table));
    }
};
