#pragma once
// ExplosiveBlast: what one explosive's blast did, as announced to listeners: where it went off and
// each receiver it damaged, with the damage dealt.

#include <string>
#include <vector>

#include "platform/core/MathTypes.h"

struct ExplosiveBlast {
    struct Hit {
        std::string name;  // the receiver's object
        float damage = 0.0f;
    };

    std::string source;  // the explosive's object
    engine::Vector3 position{0.0f};
    std::vector<Hit> hits;  // in the order they were dealt
};
