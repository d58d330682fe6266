#pragma once
// Exit codes of the fps program; the bot's runs return them, and the program exits with them.

inline constexpr int kExitFailure = 1;       // the command ran and could not do its work
inline constexpr int kExitUsageError = 2;    // the command line or a value on it is wrong
inline constexpr int kExitTimeout = 3;       // autoplay: the level did not end within its time limit
inline constexpr int kExitNotSaved = 4;      // autoplay: the run ended, but profile writes failed
inline constexpr int kExitReplayParted = 5;  // replay: the game's state parted from the recording
