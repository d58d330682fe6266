#pragma once
// HungerReadout: the HUD's hunger value.

#include "platform/framework/ValueReadout.h"

namespace engine {

class HungerReadout final : public ValueReadout {};

}  // namespace engine
