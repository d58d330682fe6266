/*
 * Returns one string literal, so the view stays valid for the whole run; the lines are joined by
 * newlines, with none after the last one.
 */
#include "content/KeyTable.h"

std::string_view KeyTable::Text() {
    return "W A S D or arrows: move\n"
           "mouse: look (captured in a level)\n"
           "left button: fire; right button: aim down sights\n"
           "R: reload   G: grenade   F: use (twice quickly: take a pickup)\n"
           "B: bullet time   Escape: pause   Tab: in-game menu\n"
           "1 to 9: choose a weapon   Space: jump   C: crouch   Left Shift: sprint\n"
           "hold Left Alt: free the mouse to press the HUD's buttons (pause, medkit, weapon wheel)";
}
