#pragma once
// Obj: one objective of a level: its marker (or trigger) and whether it may be completed.

#include "platform/core/GameObject.h"

struct Obj {
    engine::Ref<engine::GameObject> Objectives;
    bool visible = false;
};
