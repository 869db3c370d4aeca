// The animation-event relay: events placed in a clip reach the relay's instance events by their
// function names; other function names are ignored.

#include "core/util/AnimEventTriggerDetector.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

TEST(AnimEventRelay, RelaysKeyedAndPlainEventsFromAClip) {
    engine::test::TestWorld world;
    auto clip = std::make_shared<engine::AnimationClip>("Popup_Open");
    // The function name chooses the relay's event, and the last argument is the key a keyed event
    // passes on. An empty key still makes a keyed event: the one at 0.4 s must arrive as an empty
    // string, neither dropped nor counted as plain.
    clip->AddEvent(0.1f, "OnAnimEvent", "OpeningFinished");
    clip->AddEvent(0.2f, "OnAnimEventNonParam", "");
    clip->AddEvent(0.3f, "SomethingElse", "Ignored");
    clip->AddEvent(0.4f, "OnAnimEvent", "");
    auto controller = std::make_shared<engine::AnimatorController>("Popup");
    controller->AddState("Open", clip);

    engine::GameObject& go = engine::GameObject::Create("Popup");
    go.AddComponent<engine::Animator>().SetController(controller);
    auto& relay = go.AddComponent<AnimEventTriggerDetector>();
    std::vector<std::string> keys;
    int plain = 0;
    relay.AnimEventOccured.Subscribe(relay, [&](const std::string& key) { keys.push_back(key); });
    relay.AnimEventOccuredNonParam.Subscribe(relay, [&] { ++plain; });

    // Runs just past the last event at 0.4 s, so all four have come up. Comparing the whole list
    // of keys also checks their order.
    world.StepSeconds(0.45);
    EXPECT_EQ(keys, (std::vector<std::string>{"OpeningFinished", ""}));
    EXPECT_EQ(plain, 1);
}

}  // namespace
}  // namespace game
