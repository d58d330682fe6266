#pragma once
// ObjectivesManager: steps through a level's objectives, one marker shown at a time, and changes
// scene behind a short fade. The list ends with a record that may not be completed.

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "combat/Obj.h"
#include "platform/core/Component.h"

class ObjectivesManager final : public engine::Component {
public:
    static inline engine::Ref<ObjectivesManager> Instance;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kLoadDelay = 1.0f;

    std::vector<Obj> ObjectiveTriggers;
    int currentActiveObjectiveNum = 0;

    // Bound in the scene (animation events, buttons, triggers).
    void UpdateCheckpoint();
    engine::Routine ChangeScene(std::string sceneName);

    bool OnMessage(std::string_view name, const std::any& argument) override;
    void Start() override;

private:
    Obj* RecordAt(int index);
};
