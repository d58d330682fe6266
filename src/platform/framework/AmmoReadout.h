#pragma once
// AmmoReadout: the HUD's ammunition text of two shown values (loaded bullets and reserve), set
// by whoever publishes the held weapon's ammunition. Every frame the text is rewritten only
// when one of them differs from the last shown, which starts at -512 so the first frame
// always writes.

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace engine {

class AmmoReadout final : public Component {
public:
    static constexpr int kNeverShown = -512;

    Ref<Text> text;        // found on the same object when not set
    bool showMags = true;  // show "loaded/reserve" instead of the loaded bullets alone
    int shownBullets = 0;
    int shownAmmo = 0;
    int lastBullets = kNeverShown;
    int lastAmmo = kNeverShown;

    void Awake() override;
    void Update() override;

private:
    void Write();
};

}  // namespace engine
