#include "bot/AutoplayPlayerWatch.h"

#include <fmt/format.h>

#include "bot/Transcript.h"
#include "platform/core/Time.h"
#include "platform/framework/LookController.h"
#include "player/FPSPlayer.h"

void AutoplayPlayerWatch::Observe() {
    engine::GameObject* object = engine::GameObject::FindWithTag(engine::WorldTags::kPlayer);
    FPSPlayer* player = vitals_.Of(object);
    if (player == nullptr) return;
    if (player != player_.Get()) {  // a new scene's player starts with everything off
        player_ = player;
        bulletTime_ = false;
        zoomed_ = false;
        sensitivity_ = 0.0f;
    }
    if (player->bulletTimeActive != bulletTime_) {
        bulletTime_ = player->bulletTimeActive;
        Add("bullettime", fmt::format("bullet time {}", bulletTime_ ? "on" : "off"), {{"on", bulletTime_}});
    }
    if (player->zoomed != zoomed_) {
        zoomed_ = player->zoomed;
        Add("zoom", zoomed_ ? "aiming down sights" : "sights lowered", {{"zoomed", zoomed_}});
    }
    const engine::LookController* look = engine::LookController::Instance.Get();
    if (look != nullptr && look->sensitivity != sensitivity_) {
        sensitivity_ = look->sensitivity;
        Add("look", fmt::format("look sensitivity {:.2f}", sensitivity_), {{"sensitivity", sensitivity_}});
    }
}

void AutoplayPlayerWatch::Add(const std::string& kind, const std::string& text, nlohmann::json data) {
    transcript_.Add(engine::Time::timeAsDouble(), kind, text, std::move(data));
}
