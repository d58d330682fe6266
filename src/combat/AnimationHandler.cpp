/*
 * Carries out cutscene actions that arrive as messages by name. OnMessage picks the method, which
 * acts on the handler's own event object or on the audio, game and cutscene managers. Those
 * managers are reached through shared instances that may be absent, and each use tests for that
 * first. AnimationLevel1 and SkipCutScene also end the handler by destroying its object.
 */
#include "combat/AnimationHandler.h"

#include <string>

#include "combat/CutsceneManager.h"
#include "device/AudioManager.h"
#include "device/SoundNames.h"
#include "platform/log/Debug.h"
#include "platform/physics/Rigidbody.h"
#include "profile/Constants.h"
#include "session/GameManager.h"

namespace {

constexpr int kBreathingLevel = 1;

// Started on the manager, not on the handler, because both callers destroy the handler's object
// right afterwards and the coroutine would end with it.
void HandBack() {
    if (CutsceneManager* manager = CutsceneManager::Instance.Get()) {
        manager->StartCoroutine(manager->UnParentFromBody(), "UnParentFromBody");
    }
}

}  // namespace

// A mass read from content is clamped up to a small positive one: a body needs mass.
void AnimationHandler::AddRigidbody() {
    if (!eventObj) return;
    auto* body = eventObj->GetComponent<engine::Rigidbody>();
    if (body == nullptr) body = eventObj->AddComponent<engine::Rigidbody>();
    // Only the sign is tested: an objMass of 0 or -3 gives 1, while 0.2 stays 0.2.
    body->SetMass(objMass > 0 ? static_cast<float>(objMass) : 1.0f);
}

void AnimationHandler::PlaySound(std::string_view soundName) {
    if (AudioManager::Instance) AudioManager::Instance->Play(soundName);
}

void AnimationHandler::StopSound(std::string_view soundName) {
    if (AudioManager::Instance) AudioManager::Instance->Stop(soundName);
}

void AnimationHandler::AnimationLevel1() {
    if (GameManager::Instance && GameManager::Instance->fpsRoot) GameManager::Instance->fpsRoot->SetActive(true);
    // On this level the body is shown and the breathing sound starts, with no hand-back from here;
    // other levels hand back at once.
    if (Constants.selectedLevel == kBreathingLevel) {
        const CutsceneManager* manager = CutsceneManager::Instance.Get();
        if (manager && manager->tpPlayerBody) manager->tpPlayerBody->gameObject().SetActive(true);
        PlaySound(Sounds::Breathing);
    } else {
        HandBack();
    }
    Destroy(&gameObject());
}

// Runs on this handler, so it ends if the handler's object goes first.
void AnimationHandler::AwakeFinishEvent() {
    if (CutsceneManager* manager = CutsceneManager::Instance.Get()) {
        StartCoroutine(manager->UnParentFromBody(), "UnParentFromBody");
    }
}

void AnimationHandler::SkipCutScene() {
    HandBack();
    Destroy(&gameObject());
}

bool AnimationHandler::OnMessage(std::string_view name, const std::any& argument) {
    // The argument must hold exactly a std::string. A string literal or a string_view in the
    // std::any gives null here and counts as no sound name.
    const auto* sound = std::any_cast<std::string>(&argument);
    if (name == "PlaySound" || name == "StopSound") {
        if (sound == nullptr) {
            engine::Debug::LogError("AnimationHandler: '{}' without a sound name is ignored", name);
        } else if (name == "PlaySound") {
            PlaySound(*sound);
        } else {
            StopSound(*sound);
        }
        // True even when the sound name was missing: the message was recognised, and the error has
        // been logged. False is kept for names this handler doesn't know.
        return true;
    }
    if (name == "AddRigidbody") {
        AddRigidbody();
    } else if (name == "AnimationLevel1") {
        AnimationLevel1();
    } else if (name == "AwakeFinishEvent") {
        AwakeFinishEvent();
    } else if (name == "SkipCutScene") {
        SkipCutScene();
    } else {
        return false;
    }
    return true;
}
