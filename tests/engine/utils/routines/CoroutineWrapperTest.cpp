/*
 * Checks when delayed actions run by letting them add words to a shared string as the app's time
 * advances. The fixture's owner carries the coroutines, and After moves the clock and returns what
 * was said meanwhile.
 */
#include <gtest/gtest.h>

#include "engine/utils/routines/CoroutineWrapper.h"
#include "platform/scene/World.h"
#include "tests/support/TestApp.h"

namespace Pellam {
namespace {

struct CoroutineWrapperTest : testing::Test {
    CoroutineWrapper::Action Say(std::string word) {
        return [this, word] { said += word; };
    }
    std::string After(float seconds) {
        app.Seconds(seconds);
        // Emptying the string here means that each expectation sees just the words since the last
        // call.
        return std::exchange(said, "");
    }

    TestApp app{"objects: []"};
    Ref<Behaviour> owner = World::Create("Owner")->Add<Behaviour>();
    std::string said;
};

TEST_F(CoroutineWrapperTest, EachActionRunsAfterItsWait) {
    bool ready = false;
    CoroutineWrapper::WaitFramesAndRun(*owner, 0, Say("now"));
    CoroutineWrapper::WaitFramesAndRun(*owner, 2, Say("frames"));
    CoroutineWrapper::RunDelayed(*owner, 1, Say("delay"));
    // A null action is accepted and adds nothing to what is heard.
    CoroutineWrapper::RunDelayed(*owner, 1, nullptr);
    CoroutineWrapper::WaitUntilAndRun(
        *owner, [&] { return ready; }, Say("ready"));
    EXPECT_EQ(After(1 / 60.0f), "now");
    EXPECT_EQ(After(1 / 60.0f), "frames");
    EXPECT_EQ(After(1), "delay");
    // The condition captures ready by reference, so this change is seen when it is next polled.
    ready = true;
    EXPECT_EQ(After(0.1f), "ready");
}

TEST_F(CoroutineWrapperTest, AListIsFinishedOneWaitAfterItsLastElementUnlessStopped) {
    auto walk = [&](std::vector<char> list) {
        return CoroutineWrapper::ForeachWithDelay(
            list, *owner, 1, [&](char letter) { said += letter; }, Say("."));
    };
    walk({'a', 'b'});
    // The first element comes without a wait, the next after one second, and the closing action a
    // further second after the last.
    EXPECT_EQ(After(0.5f), "a");
    EXPECT_EQ(After(1), "b");
    EXPECT_EQ(After(1), ".");
    walk({});
    walk({'c'}).Stop();
    // An empty list finishes at once, so its full stop comes first. The other list says c before
    // Stop reaches it, and Stop then holds back its closing action.
    EXPECT_EQ(After(2), ".c");
}

}  // namespace
}  // namespace Pellam
