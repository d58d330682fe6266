#include "content/KeyTable.h"

std::string_view KeyTable::Text() {
    return "W A S D or arrows: move   Space: jump   hold C: crouch   hold X: prone   hold Left Shift: sprint\n"
           "mouse: look (captured in a level)\n"
           "left button: fire; right button: aim down sights\n"
           "R: reload   G: grenade   F: use (twice quickly: take a pickup)\n"
           "B: bullet time   Escape: the pause screen (again: resume)   P: freeze   Tab: in-game menu\n"
           "H: medkit   Q: weapon wheel   V: auto-shoot (the HUD's buttons)\n"
           "0 to 9: choose a weapon (0: bare hands)\n"
           "hold Left Alt: free the mouse to press the HUD's buttons (pause, medkit, weapon wheel)\n"
           "in a text field: type; Backspace erases, Return submits";
}
