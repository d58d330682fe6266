/*
 * Checks that a guard held by a coroutine undoes its work exactly once, however the routine ends:
 * the same routine is started for four endings, met halfway through its wait, and then given time
 * to run past its end.
 */
#include "platform/core/FunctionGuard.h"

#include <gtest/gtest.h>

#include "Journal.h"

using namespace engine;

namespace {

// A component whose routine marks it busy for a second and undoes that through a guard; the
// undo also counts into a tally that outlives the component.
class Busy : public Component {
public:
    explicit Busy(int* undone) : undone_(undone) {}
    Routine Work() {
        busy = true;
        // A local of the coroutine, so it lives across the wait below and runs its lambda when the
        // routine's frame goes. The lambda writes through this, so the frame must go before the
        // component does.
        const FunctionGuard idle([this] {
            busy = false;
            ++*undone_;
        });
        co_await WaitForSeconds(1.0f);
    }
    bool busy = false;

private:
    int* undone_;
};

enum class Ending { RunsOut, Deactivated, Destroyed, StoppedAll };

TEST(FunctionGuard, UndoesOnceWhetherTheRoutineEndsOrIsStopped) {
    for (const Ending ending : {Ending::RunsOut, Ending::Deactivated, Ending::Destroyed, Ending::StoppedAll}) {
        SCOPED_TRACE(static_cast<int>(ending));
        Engine engine(test::FrameOf(0.02));
        int undone = 0;
        GameObject* object = GameObject::Create("busy");
        const Ref<Busy> busy(object->AddComponent<Busy>(&undone));
        busy->StartCoroutine(busy->Work());
        // Stops at 0.5 s of the one-second wait; the later 1.0 s brings the total to 1.5 s, past
        // the end for RunsOut.
        engine.RunFor(0.5);
        ASSERT_TRUE(busy->busy);
        ASSERT_EQ(undone, 0) << "nothing is undone while the routine runs";

        switch (ending) {
            case Ending::RunsOut:
                break;
            case Ending::Deactivated:
                object->SetActive(false);
                break;
            case Ending::Destroyed:
                Object::Destroy(object);
                break;
            case Ending::StoppedAll:
                busy->StopAllCoroutines();
                break;
        }
        engine.RunFor(1.0);
        EXPECT_EQ(undone, 1);
        // False after Destroyed, when there is no flag left to read.
        if (busy) {
            EXPECT_FALSE(busy->busy);
        }
    }
}

}  // namespace
