#pragma once
// A profile an earlier build of the game wrote, kept as a player's saved data is kept: the
// stored key strings are what every existing profile holds, so the game's key catalogue must
// go on reading them. Only copies of the file are ever opened.
//
// OlderProfile.sqlite began as a fresh profile that played a two-level road, which wrote the
// gold, the weapon locks and the equipped weapon, the unlocked levels and the challenges:
//   fps autoplay --road --levels 2 --seed 7
// These then set what such a road never writes (purchases, rewarded videos, the challenge
// ladders a road does not climb, the player's name and the settings):
//   fps profile set TotalGems int 35          fps profile set TotalMedikits int 2
//   fps profile set TotalCash int 300         fps profile set Chlng_headshot int 4
//   fps profile set Chlng_usemedkit int 1     fps profile set Chlng_watchads int 1
//   fps profile set inputname string Ranger   fps profile set sensitivityValue float 3.5
//   fps profile set AutoShoot int 0
// Never make it afresh, which would hide a renamed key: a key the game starts to write is
// added to it with `fps profile set`.

#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/prefs/PreferenceEntry.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/prefs/TempDir.h"

namespace test {

class OlderProfile {
public:
    // Opens a copy of the committed file, in a folder of its own.
    OlderProfile() {
        const std::filesystem::path copy = dir_ / "profile.db";
        std::filesystem::copy_file(std::filesystem::path(__FILE__).parent_path() / "OlderProfile.sqlite", copy);
        std::filesystem::permissions(copy, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
        auto opened = engine::SqlitePreferenceStore::Open(copy);
        if (!opened.store) throw std::runtime_error("the older profile does not open: " + opened.error);
        store_ = std::move(opened.store);
    }

    const engine::PreferenceStore& store() const { return *store_; }

    // The stored names with a composed key's number dropped ("PlayerLock10" is "PlayerLock"), so
    // a run that reaches another weapon or challenge still writes names of known families.
    static std::set<std::string> KeyFamilies(const std::vector<engine::PreferenceEntry>& entries) {
        std::set<std::string> families;
        for (const auto& entry : entries) {
            families.insert(entry.key.substr(0, entry.key.find_last_not_of("0123456789") + 1));
        }
        return families;
    }

private:
    TempDir dir_;
    std::unique_ptr<engine::SqlitePreferenceStore> store_;
};

}  // namespace test
