/*
 * Checks how Ref behaves after its Object dies and how Hook copes with subscribers that change
 * during a raise.
 */
#include <gtest/gtest.h>

#include "platform/core/Hook.h"

namespace Platform {
namespace {

TEST(Ref, TestsFalseAndThrowsOnceItsTargetIsGone) {
    auto target = std::make_unique<Object>();
    Ref<Object> ref = target.get();
    EXPECT_EQ(ref, target.get());

    target.reset();
    Object successor;  // takes over the slot

    EXPECT_FALSE(ref);
    EXPECT_NE(ref, Ref(&successor));
    EXPECT_THROW(ref->LogName(), DeadReference);
    EXPECT_THROW(Ref<Object>()->LogName(), DeadReference);
}

TEST(Hook, SubscribersComeAndGoWhileItIsRaised) {
    Hook<int> hook;
    Object stays;
    Object leaves;
    auto dies = std::make_unique<Object>();
    std::string heard;
    auto note = [&heard](char who) { return [&heard, who](int round) { heard += who + std::to_string(round); }; };

    // The lambda captures `once` by reference because Add has not returned yet; it is read when
    // the hook is raised.
    Subscription once = hook.Add(&stays, [&](int) {
        hook.Remove(once);
        hook.Remove(&leaves);
        dies.reset();
        hook.Add(&stays, note('n'));
    });
    hook.Add(&leaves, note('l'));
    hook.Add(dies.get(), note('d'));
    hook.Add(&stays, note('s'));
    hook.Raise(1);
    hook.Raise(2);

    // In round 1 the first subscriber drops itself, `l` and `d`, leaving `s`. The newly added `n`
    // waits for round 2.
    EXPECT_EQ(heard, "s1s2n2");
}

}  // namespace
}  // namespace Platform
