#include "content/SoundTable.h"

#include <array>
#include <string_view>

namespace {

struct SoundEntry {
    std::string_view name;
    float seconds;
    float volume;
    bool loop;
};

constexpr std::array<SoundEntry, 22> kSounds{{
    {"mainmenu", 95.0f, 0.6f, true},   {"gameplaybg", 120.0f, 0.45f, true},  {"levelcomplete", 4.0f, 1.0f, false},
    {"levelfail", 3.5f, 1.0f, false},  {"breathing", 6.0f, 0.8f, false},     {"taunt02", 1.4f, 0.9f, false},
    {"taunt03", 1.2f, 0.9f, false},    {"taunt04", 1.6f, 0.9f, false},       {"taunt05", 1.1f, 0.9f, false},
    {"taunt06", 1.5f, 0.9f, false},    {"taunt07", 1.3f, 0.9f, false},       {"playbtn", 0.3f, 1.0f, false},
    {"selectbtn", 0.25f, 1.0f, false}, {"buttonclick2", 0.2f, 1.0f, false},  {"back", 0.25f, 1.0f, false},
    {"backbtn", 0.25f, 1.0f, false},   {"itemselectbtn", 0.2f, 1.0f, false}, {"buybtn", 0.6f, 1.0f, false},
    {"deniedbtn", 0.4f, 1.0f, false},  {"equip", 0.5f, 1.0f, false},         {"collectchallange", 0.8f, 1.0f, false},
    {"headshot", 0.6f, 1.0f, false},
}};

}  // namespace

std::shared_ptr<const engine::AudioClip> SoundTable::Clip(std::string_view name) {
    for (const SoundEntry& entry : kSounds) {
        if (entry.name == name) return engine::AudioClip::Create(std::string(entry.name), entry.seconds);
    }
    return nullptr;
}

std::vector<Sound> SoundTable::Build() {
    std::vector<Sound> sounds;
    sounds.reserve(kSounds.size());
    for (const SoundEntry& entry : kSounds) {
        Sound sound;
        sound.name = std::string(entry.name);
        sound.clip = engine::AudioClip::Create(sound.name, entry.seconds);
        sound.volume = entry.volume;
        sound.loop = entry.loop;
        sounds.push_back(std::move(sound));
    }
    return sounds;
}
