#pragma once
// AnimationTrigger: marks an object of a cutscene for the scene's content; it has no behaviour.

#include "platform/core/Component.h"

class AnimationTrigger final : public engine::Component {};
