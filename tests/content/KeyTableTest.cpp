// The help's table of keys names the key each action is bound to.

#include <gtest/gtest.h>

#include "content/KeyTable.h"
#include "platform/input/KeyBindings.h"

namespace {

using engine::InputAction;
using engine::KeyCode;

// The checks look for fragments of one text, so the wording around them can change freely.
TEST(KeyTableTest, EachLineNamesTheKeyItsActionIsBoundTo) {
    engine::KeyBindings bindings;
    const std::string defaults = KeyTable::Text(bindings);
    EXPECT_NE(defaults.find("W A S D or arrows: move"), std::string::npos) << defaults;
    EXPECT_NE(defaults.find("Left Mouse: fire; Right Mouse: aim down sights"), std::string::npos) << defaults;

    bindings.Bind(InputAction::Fire, KeyCode::G);  // Grenade takes the left button
    bindings.Bind(InputAction::MoveForward, KeyCode::F5);
    bindings.Bind(InputAction::Medkit, KeyCode::E);
    // The text is built from the bindings passed in, so it is asked for again after the three
    // binds; the earlier string keeps the default keys.
    const std::string rebound = KeyTable::Text(bindings);
    EXPECT_NE(rebound.find("G: fire"), std::string::npos) << rebound;
    EXPECT_NE(rebound.find("Left Mouse: grenade"), std::string::npos) << rebound;
    // Rebinding forward replaces just the W of the movement line; A, S, D and the arrows stay.
    EXPECT_NE(rebound.find("F5 A S D or arrows: move"), std::string::npos) << rebound;
    EXPECT_NE(rebound.find("E: medkit"), std::string::npos) << rebound;
}

}  // namespace
