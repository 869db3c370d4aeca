#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "tests/support/TestWorld.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

TEST(Event, RaiseWithoutHandlersDoesNothing) {
    Event<int> e;
    e.Raise(1);
    EXPECT_EQ(e.Count(), 0u);
}

TEST(Event, HandlersRunInSubscriptionOrderAndTokensUnsubscribe) {
    Event<int> e;
    std::vector<std::string> calls;
    Subscription a = e.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    Subscription b = e.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    e.Raise(1);
    a.Reset();
    e.Raise(2);
    { Subscription scoped = e.Subscribe([&](int) { calls.push_back("scoped"); }); }
    e.Raise(3);
    EXPECT_THAT(calls, ElementsAre("a1", "b1", "b2", "b3"));
}

TEST(Event, RaiseKeepsItsSnapshot) {
    Event<> e;
    std::vector<std::string> calls;
    Subscription first, second, added;
    first = e.Subscribe([&] {
        calls.push_back("first");
        first.Reset();   // removes itself: the rest of this raise is unaffected
        second.Reset();  // removed during the raise: still runs in it
        added = e.Subscribe([&] { calls.push_back("added"); });  // not in this raise
    });
    second = e.Subscribe([&] { calls.push_back("second"); });
    e.Raise();
    e.Raise();
    EXPECT_THAT(calls, ElementsAre("first", "second", "added"));
}

TEST(Event, NestedRaiseSeesRemovalsMadeBeforeIt) {
    Event<int> e;
    std::vector<std::string> calls;
    Subscription outer, victim;
    outer = e.Subscribe([&](int depth) {
        calls.push_back("outer" + std::to_string(depth));
        if (depth == 0) {
            victim.Reset();
            e.Raise(1);
        }
    });
    victim = e.Subscribe([&](int depth) { calls.push_back("victim" + std::to_string(depth)); });
    e.Raise(0);
    // The victim was removed before the nested raise began, so only the outer raise runs it.
    EXPECT_THAT(calls, ElementsAre("outer0", "outer1", "victim0"));
}

struct Listener : Component {};

TEST(Event, OwnedHandlerIsSkippedOnceItsOwnerDied) {
    TestWorld tw;
    Event<> e;
    std::vector<std::string> calls;
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b");
    auto& la = a.AddComponent<Listener>();
    auto& lb = b.AddComponent<Listener>();
    e.Subscribe(la, [&] {
        calls.push_back("a");
        Object::DestroyImmediate(b);  // the next handler's owner dies during this raise
    });
    e.Subscribe(lb, [&] { calls.push_back("b"); });
    e.Raise();
    EXPECT_THAT(calls, ElementsAre("a"));
    EXPECT_EQ(e.Count(), 1u);
    e.Unsubscribe(la);
    e.Raise();
    EXPECT_EQ(e.Count(), 0u);
}

TEST(Event, TokenOutlivingTheEventIsHarmless) {
    Subscription token;
    {
        Event<> e;
        token = e.Subscribe([] {});
        EXPECT_TRUE(token.Active());
    }
    EXPECT_FALSE(token.Active());
    token.Reset();
}

// A handler that owns its own subscription (a one-shot wait) must survive a Clear(), which is
// what the world does to every static event at teardown.
TEST(Event, HandlerOwningItsOwnSubscriptionCanBeClearedAndRemoved) {
    Event<> e;
    int calls = 0;
    {
        auto token = std::make_shared<Subscription>();
        *token = e.Subscribe([token, &calls] { ++calls; });
    }  // the handler is now the token's only owner
    e.Raise();
    EXPECT_EQ(calls, 1);
    e.Clear();  // destroys the handler, whose captured token unsubscribes again
    EXPECT_EQ(e.Count(), 0u);
    e.Raise();
    EXPECT_EQ(calls, 1);

    {
        auto second = std::make_shared<Subscription>();
        *second = e.Subscribe([second] { second->Reset(); });  // removes itself while raised
    }
    e.Raise();
    EXPECT_EQ(e.Count(), 0u);
}

}  // namespace
}  // namespace engine::test
