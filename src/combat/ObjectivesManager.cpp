#include "combat/ObjectivesManager.h"

#include "platform/core/SceneManager.h"
#include "platform/log/Debug.h"
#include "player/LevelLoadFade.h"

void ObjectivesManager::Start() { Instance = this; }

Obj* ObjectivesManager::RecordAt(int index) {
    if (index < 0 || index >= static_cast<int>(ObjectiveTriggers.size())) return nullptr;
    return &ObjectiveTriggers[static_cast<std::size_t>(index)];
}

// Completing the last record, when the list does not end with one that may not be completed,
// hides its marker and moves past the list: there is no next marker to show.
void ObjectivesManager::UpdateCheckpoint() {
    Obj* current = RecordAt(currentActiveObjectiveNum);
    if (current == nullptr || !current->visible) return;
    if (current->Objectives) current->Objectives->SetActive(false);
    ++currentActiveObjectiveNum;
    if (Obj* next = RecordAt(currentActiveObjectiveNum); next && next->Objectives) next->Objectives->SetActive(true);
}

engine::Routine ObjectivesManager::ChangeScene(std::string sceneName) {
    if (LevelLoadFade::Instance) LevelLoadFade::Instance->FadeOnly(kFadeSeconds, false);
    co_await engine::WaitForSeconds(kLoadDelay);
    engine::SceneManager::LoadScene(sceneName);
}

bool ObjectivesManager::OnMessage(std::string_view name, const std::any& argument) {
    if (name == "UpdateCheckpoint") {
        UpdateCheckpoint();
        return true;
    }
    if (name == "ChangeScene") {
        if (const auto* scene = std::any_cast<std::string>(&argument)) {
            StartCoroutine(ChangeScene(*scene), "ChangeScene");
        } else {
            engine::Debug::LogWarning("ObjectivesManager: 'ChangeScene' without a scene name is ignored");
        }
        return true;
    }
    return false;
}
