#pragma once
// PainFlash: a full-screen image flashed when the player is hurt. The fade-in routine shows it
// in the given colour and fades it to transparent over the fade length (game time), then switches
// the image off; its object stays, so a later flash neither activates nor allocates anything.

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/ui/Image.h"

namespace engine {

class PainFlash final : public Component {
public:
    Ref<Image> image;  // found on the same object when not set

    Routine FadeIn(Color color, float fadeLength);

    void Awake() override;
};

}  // namespace engine
