#include "bot/AutoplayPauseWatch.h"

#include "bot/Transcript.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "profile/Constants.h"
#include "screens/LevelPauseListener.h"

namespace {

std::string Shown(const LevelPauseListener& screen) {
    return screen.sensitivityValue ? screen.sensitivityValue->text : std::string();
}

}  // namespace

void AutoplayPauseWatch::Observe() {
    LevelPauseListener* screen = listener_.Of(engine::GameObject::Find("LevelPauseMenu"));
    if (!screen) {
        screen_ = nullptr;
        return;
    }
    if (screen != screen_.Get()) {  // just opened: what it shows now is the starting point
        screen_ = screen;
        autoShoot_ = Constants.autoShoot;
        aimAssist_ = Constants.aimAssist;
        sensitivity_ = Shown(*screen);
        return;
    }
    WatchSwitch(autoShoot_, Constants.autoShoot, "auto-shoot");
    WatchSwitch(aimAssist_, Constants.aimAssist, "aim assist");
    const std::string shown = Shown(*screen);
    if (shown == sensitivity_) return;
    sensitivity_ = shown;
    transcript_.Add(engine::Time::timeAsDouble(), "sensitivity", "sensitivity " + shown,
                    {{"shown", shown}, {"value", Constants.sensitivity}});
}

void AutoplayPauseWatch::WatchSwitch(bool& seen, bool now, const char* name) {
    if (seen == now) return;
    seen = now;
    transcript_.Add(engine::Time::timeAsDouble(), "switch", std::string(name) + (now ? " on" : " off"),
                    {{"switch", name}, {"on", now}});
}
