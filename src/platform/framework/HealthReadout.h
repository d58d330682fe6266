#pragma once
// HealthReadout: the HUD's health value.

#include "platform/framework/ValueReadout.h"

namespace engine {

class HealthReadout final : public ValueReadout {};

}  // namespace engine
