#pragma once
// ThirstReadout: the HUD's thirst value.

#include "platform/framework/ValueReadout.h"

namespace engine {

class ThirstReadout final : public ValueReadout {};

}  // namespace engine
