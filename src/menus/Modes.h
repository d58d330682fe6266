#pragma once
// Modes: the level selection screen's interface references, mode by mode, set in the screen's
// template. Entry i of a mode's lists belongs to level i + 1; child 0 of a level button is its
// unlocked look, child 1 its locked look. The records of modes 1 to 4 also hold the covers laid
// over the next mode's tab and buttons.

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/ModeTable.h"

struct Modes {
    static constexpr int kModeCount = ModeTable::kModeCount;

    using Buttons = std::vector<engine::Ref<engine::Button>>;
    using Objects = std::vector<engine::Ref<engine::GameObject>>;
    using Texts = std::vector<engine::Ref<engine::Text>>;
    using Bars = std::vector<engine::Ref<engine::Image>>;

    Buttons levelsButtonsMode1;
    Objects lockArrayM1;
    Objects mode2Lock;
    Texts progressTextM1;
    Bars progressFillbarM1;

    Buttons levelsButtonsMode2;
    Objects lockArrayM2;
    Objects mode3Lock;
    Texts progressTextM2;
    Bars progressFillbarM2;

    Buttons levelsButtonsMode3;
    Objects lockArrayM3;
    Objects mode4Lock;
    Texts progressTextM3;
    Bars progressFillbarM3;

    Buttons levelsButtonsMode4;
    Objects lockArrayM4;
    Objects mode5Lock;
    Texts progressTextM4;
    Bars progressFillbarM4;

    Buttons levelsButtonsMode5;
    Objects lockArrayM5;
    Texts progressTextM5;
    Bars progressFillbarM5;

    // The lists of mode `mode`, 1 to 5.
    const Buttons& LevelButtons(int mode) const;
    const Objects& LockOverlays(int mode) const;
    const Texts& ProgressTexts(int mode) const;
    const Bars& ProgressBars(int mode) const;
    // The covers over mode `mode` + 1; none for the last mode.
    const Objects& NextModeCovers(int mode) const;

    // The same lists, to fill in a template; the covers for modes 1 to 4 only.
    Buttons& LevelButtons(int mode);
    Objects& LockOverlays(int mode);
    Texts& ProgressTexts(int mode);
    Bars& ProgressBars(int mode);
    Objects& NextModeCovers(int mode);
};
