#pragma once
// AdVideoScreen: "Menus/AdVideo", the overlay a video ad plays on: an opaque canvas over every
// other interface that takes every tap, with the title "Video ad", the seconds left, a close
// button (hidden until the network lets the viewer close the ad) and the line of what the video
// paid (hidden until it has). Its root carries AdVideoListener.

namespace engine {
class GameObject;
}

class AdVideoScreen {
public:
    // Above every other interface, the fade included.
    static constexpr int kOrder = 200;

    static engine::GameObject* Build();
};
