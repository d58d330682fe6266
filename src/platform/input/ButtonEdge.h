#pragma once
// Held state of one digital input over consecutive frames, and its edges: `down` is true in the
// first frame it is held, `up` in the first frame it is not.

namespace engine {

class ButtonEdge {
public:
    void Advance(bool heldNow) {
        previous_ = held_;
        held_ = heldNow;
    }
    bool held() const { return held_; }
    bool down() const { return held_ && !previous_; }
    bool up() const { return !held_ && previous_; }

private:
    bool held_ = false;
    bool previous_ = false;
};

}  // namespace engine
