#pragma once
// ReadMeButton: a slot of the HUD's weapon wheel, its object named after the slot. Entering a
// slot opens the wheel over the hidden HUD controls; releasing the pointer equips the weapon of
// the slot last entered and gives the controls back. The slots sit in the wheel, which the HUD
// opens.

#include <string>

#include "platform/core/Component.h"

class ReadMeButton final : public engine::Component {
public:
    static inline engine::Ref<ReadMeButton> Instance;
    // The slot the pointer last entered, shared by every slot; it outlives the wheel.
    static inline std::string clickData;

    // The weapon index a slot name selects, or -1 for a name that selects nothing.
    static int WeaponIndexOf(const std::string& slot);

    void Awake() override;
    void Start() override;

private:
    void PointerEntered();
    void PointerReleased();
};
