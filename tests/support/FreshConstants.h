#pragma once
// The run-wide record as a program start leaves it. The record outlives every engine and scene
// of a test program, so every fixture that plays part of a run starts it afresh through here.

#include "profile/Constants.h"

namespace test {

inline void ResetConstants() { Constants = ConstantsRecord{}; }

}  // namespace test
