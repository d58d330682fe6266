#pragma once
// AutoplaySights: the bot's aim down sights. In a fight at range it raises the sights, and
// lowers them up close, out of a fight or when the target is out of view, pressing the zoom
// action as the player's sights mode reads it: held for as long as it aims in hold mode, a tap
// to flip in toggle and both modes. Between 8 and 12 metres it keeps what it does, so a target
// on the edge does not make it tap every frame.

class FPSPlayer;

class AutoplaySights {
public:
    // `range`: metres to the target in view, or a negative value when there is none to fight.
    void Aim(FPSPlayer& player, float range);

private:
    bool holding_ = false;      // the zoom action is held (hold mode)
    double nextTapTime_ = 0.0;  // game time before which no new tap goes out
};
