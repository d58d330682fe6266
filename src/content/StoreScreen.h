#pragma once
// StoreScreen: "Menus/StoreMenu", the store overlay: a row of tabs over three panels (gold,
// grenades, medkits), one shown at a time, each with its free network-B video reward, the gold
// balance and the close button. Its root is the canvas tagged "StoreMenu" that carries
// StoreMenuListner, drawn above the menus and the level screens.

namespace engine {
class GameObject;
}

class StoreScreen {
public:
    static engine::GameObject* Build();
};
