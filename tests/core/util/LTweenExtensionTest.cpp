// The wrapped tween handle cancels the tween it was made from, on its host.

#include "core/util/LTweenExtension.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

// Two delayed calls on one host raise the same counter, and each is cancelled through its wrapper
// before its time. Cancel(true) runs the callback at once, and repeating it adds nothing;
// Cancel(false) drops the callback. The count is therefore 1 right away and still 1 after two
// seconds.
TEST(LTweenExtension, WrappedDelayedCallCancelsOnItsHost) {
    engine::test::TestWorld world;
    engine::GameObject& host = engine::GameObject::Create("Host");
    int calls = 0;
    TweenWrapper withCompletion =
        LTweenExtension::GetWrapped(engine::Tween::DelayedCall(host, 1.0f, [&] { ++calls; }), host);
    TweenWrapper without =
        LTweenExtension::GetWrapped(engine::Tween::DelayedCall(host, 1.0f, [&] { ++calls; }), host);

    withCompletion.Cancel(true);
    withCompletion.Cancel(true);
    without.Cancel(false);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(withCompletion.HasActiveTween());
    world.StepSeconds(2.0);
    EXPECT_EQ(calls, 1) << "neither call runs again at its time";
}

}  // namespace
}  // namespace game
