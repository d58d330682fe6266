/*
 * Maps a mode number to one of the record's lists through constant tables of pointers to members,
 * so no accessor needs a switch over modes. Each accessor turns the number into a table slot and
 * applies the pointer found there to its own record. The size check stops the build when the mode
 * count changes and a table does not.
 */
#include "menus/Modes.h"

#include <array>
#include <cstddef>

namespace {

// Mode n's field is entry n - 1.
constexpr std::array kLevelButtons{&Modes::levelsButtonsMode1, &Modes::levelsButtonsMode2, &Modes::levelsButtonsMode3,
                                   &Modes::levelsButtonsMode4, &Modes::levelsButtonsMode5};
constexpr std::array kLockOverlays{&Modes::lockArrayM1, &Modes::lockArrayM2, &Modes::lockArrayM3, &Modes::lockArrayM4,
                                   &Modes::lockArrayM5};
constexpr std::array kProgressTexts{&Modes::progressTextM1, &Modes::progressTextM2, &Modes::progressTextM3,
                                    &Modes::progressTextM4, &Modes::progressTextM5};
constexpr std::array kProgressBars{&Modes::progressFillbarM1, &Modes::progressFillbarM2, &Modes::progressFillbarM3,
                                   &Modes::progressFillbarM4, &Modes::progressFillbarM5};
// The covers over mode n + 1 are in mode n's record.
constexpr std::array kNextModeCovers{&Modes::mode2Lock, &Modes::mode3Lock, &Modes::mode4Lock, &Modes::mode5Lock};
// The record holds the lists of every mode of the mode table.
static_assert(kLevelButtons.size() == Modes::kModeCount && kLockOverlays.size() == Modes::kModeCount &&
              kProgressTexts.size() == Modes::kModeCount && kProgressBars.size() == Modes::kModeCount &&
              kNextModeCovers.size() == Modes::kModeCount - 1);

// Mode 1 gives slot 0 and mode 5 slot 4. Mode 0 gives -1, which the cast wraps to a huge index, so
// at() throws instead of reading outside the table.
constexpr std::size_t Slot(int mode) { return static_cast<std::size_t>(mode - 1); }

const Modes::Objects kNoCovers;

}  // namespace

const Modes::Buttons& Modes::LevelButtons(int mode) const { return this->*kLevelButtons.at(Slot(mode)); }

const Modes::Objects& Modes::LockOverlays(int mode) const { return this->*kLockOverlays.at(Slot(mode)); }

const Modes::Texts& Modes::ProgressTexts(int mode) const { return this->*kProgressTexts.at(Slot(mode)); }

const Modes::Bars& Modes::ProgressBars(int mode) const { return this->*kProgressBars.at(Slot(mode)); }

// Mode 4 reads slot 3, the last cover entry; mode 5 has none and gets the shared empty list, so
// callers can loop over the result without a special case.
const Modes::Objects& Modes::NextModeCovers(int mode) const {
    return mode < kModeCount ? this->*kNextModeCovers.at(Slot(mode)) : kNoCovers;
}

Modes::Buttons& Modes::LevelButtons(int mode) { return this->*kLevelButtons.at(Slot(mode)); }

Modes::Objects& Modes::LockOverlays(int mode) { return this->*kLockOverlays.at(Slot(mode)); }

Modes::Texts& Modes::ProgressTexts(int mode) { return this->*kProgressTexts.at(Slot(mode)); }

Modes::Bars& Modes::ProgressBars(int mode) { return this->*kProgressBars.at(Slot(mode)); }

// Has no empty list to hand out for writing, so mode 5 throws here. A call on a non-const record
// picks this overload even when it only reads.
Modes::Objects& Modes::NextModeCovers(int mode) { return this->*kNextModeCovers.at(Slot(mode)); }
