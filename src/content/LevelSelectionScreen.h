#pragma once
// LevelSelectionScreen: the level selection screen, built as two templates that differ only in
// name and title: "Menus/LevelSelection" (opened from the main menu) and
// "Menus/LevelSelectionMenu" (opened from the mode menu). It holds a tab for each mode of the
// mode table with a button for each of the mode's levels, their lock overlays, the covers over
// a mode that is still closed, each mode's progress text and bar, and the loading overlay. A
// press on a closed mode or a locked level says in the "LockMessage" panel what opens it. Its
// root is the canvas tagged "ModeMenu" that carries LevelSelectionListener.

#include <string>
#include <vector>

#include "platform/core/Ref.h"

class LevelSelectionListener;
struct MissionMode;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class LevelSelectionScreen {
public:
    enum class Variant { FromMainMenu, FromModeMenu };

    static engine::GameObject* Build(Variant variant);

private:
    using Tabs = std::vector<engine::Ref<engine::GameObject>>;
    using Message = engine::Ref<engine::GameObject>;

    // The mode's tab of level buttons, with the cover that closes it until the mode opens.
    static engine::GameObject* BuildTab(LevelSelectionListener& selection, engine::Transform& parent,
                                        const MissionMode& mode, const Message& message);
    // The tab's button in the mode column, with the mode's progress and its cover.
    static void BuildModeButton(LevelSelectionListener& selection, engine::Transform& parent, const MissionMode& mode,
                                const Tabs& tabs, const Message& message);
    // A cover over `parent`, listed among the covers of mode `mode`, which the mode before opens.
    static void Cover(LevelSelectionListener& selection, engine::Transform& parent, int mode, std::string caption);
};
