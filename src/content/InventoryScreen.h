#pragma once
// InventoryScreen: "Menus/Inventory", the weapon screen: the weapon list's elements with their
// 3D display objects in front of a preview camera, the list buttons and the highlighter over
// the equipped weapon, the name, type, magazine and price texts, the four stat bars, the buy,
// equip and mark buttons, the balances and counts, and the screen's free video rewards. The
// root, tagged "InventoryMenu" and carrying InventoryManager, holds the 3D view that takes the
// presses and the "UI" group that a press hides.

#include "platform/core/GameObject.h"

class InventoryManager;

class InventoryScreen {
public:
    static engine::GameObject* Build();

private:
    // The weapons' display objects, the preview camera and its two positions.
    static void BuildPreview(InventoryManager& inventory, engine::Transform& parent);
    // The list buttons, one per element, with the highlighter.
    static void BuildWeaponList(InventoryManager& inventory, engine::Transform& ui);
    static void BuildDetails(InventoryManager& inventory, engine::Transform& ui);
    static void BuildButtons(InventoryManager& inventory, engine::Transform& ui);
};
