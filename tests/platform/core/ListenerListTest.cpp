#include "platform/core/ListenerList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

using namespace engine;

namespace {

using Calls = std::vector<std::string>;

TEST(ListenerList, ListenersRunInTheOrderTheyWereAdded) {
    ListenerList<int> event;
    Calls calls;
    event.AddListener([&](int value) { calls.push_back("a" + std::to_string(value)); });
    event.AddListener([&](int value) { calls.push_back("b" + std::to_string(value)); });
    event.Invoke(7);
    EXPECT_EQ(calls, (Calls{"a7", "b7"}));
}

// An owner deleted at the frame's end takes its listener with it: the listener is never called
// again, and the list no longer counts it.
TEST(ListenerList, AListenerWhoseOwnerIsGoneIsNeverCalled) {
    Engine engine;
    ListenerList<> event;
    Calls calls;
    GameObject* owner = GameObject::Create("owner");
    event.AddListener([&] { calls.push_back("owned"); }, owner);
    event.AddListener([&] { calls.push_back("free"); });

    Object::Destroy(owner);
    engine.Step(0.02);
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(calls, (Calls{"free", "free"}));
    EXPECT_EQ(event.listenerCount(), 1);
}

// Changes made while an event runs: an addition waits for the next event, a removal of a listener
// still to come skips it at once, and a listener may remove itself.
TEST(ListenerList, ChangesDuringAnInvokeTakeEffectAsTheContractSays) {
    ListenerList<> event;
    Calls calls;
    ListenerId later = 0;
    ListenerId self = 0;
    self = event.AddListener([&] {
        calls.push_back("first");
        event.AddListener([&] { calls.push_back("added"); });
        event.RemoveListener(later);
        event.RemoveListener(self);
    });
    later = event.AddListener([&] { calls.push_back("removed"); });
    event.AddListener([&] { calls.push_back("last"); });

    event.Invoke();
    EXPECT_EQ(calls, (Calls{"first", "last"}));
    calls.clear();
    event.Invoke();
    EXPECT_EQ(calls, (Calls{"last", "added"}));
}

// A listener that raises the same event again: the inner raise sees the same listeners, and
// what either adds waits for a raise that starts after both have ended.
TEST(ListenerList, ARaiseInsideARaiseSeesTheSameListenersAndDefersAdditions) {
    ListenerList<int> event;
    Calls calls;
    event.AddListener([&](int depth) {
        calls.push_back("outer" + std::to_string(depth));
        if (depth == 0) {
            event.AddListener([&](int) { calls.push_back("added"); });
            event.Invoke(1);
        }
    });
    event.Invoke(0);
    EXPECT_EQ(calls, (Calls{"outer0", "outer1"}));
    EXPECT_EQ(event.listenerCount(), 2);
}

}  // namespace
