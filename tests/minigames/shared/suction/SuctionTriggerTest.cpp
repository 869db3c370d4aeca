// The suction trigger with real physics: a kinematic tool whose trigger is moved by transform
// writes over dynamic items. Catching and counting (two in one step, 0.1 s after contact, the
// pose the tweens leave), re-entry and other layers ignored, the finger lifted in flight, the
// haptics with the switch on and off, and an item that leaves uncaught.

#include "minigames/shared/suction/SuctionTrigger.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/time/Time.h"
#include "tests/minigames/shared/mover/ToolTestRig.h"
#include "tests/support/MathAssertions.h"

namespace game {
namespace {

using engine::Vector3;

// Both overrides note the time and then hand on to the base class, so catching and counting still
// run through SuctionTrigger's own code. The length of each vector doubles as a count of how often
// its event came.
class RecordingSuction final : public SuctionTrigger {
public:
    std::vector<float> enters;    // times of layer-13 contacts
    std::vector<float> arrivals;  // times of reports

    void OnTriggerEnter(engine::Collider& other) override {
        // The layer is tested before the base handler runs, because a catch moves the item to
        // kCaughtItemLayer. Tested afterwards, a contact that led to a catch could no longer be
        // told from one with an ignored item.
        if (other.gameObject().Layer() == kLooseItemLayer) enters.push_back(engine::Time::TimeSinceStart());
        SuctionTrigger::OnTriggerEnter(other);
    }

protected:
    void ReportArrival() override {
        arrivals.push_back(engine::Time::TimeSinceStart());
        SuctionTrigger::ReportArrival();
    }
};

// The tool starts at the origin with a unit box as its trigger, so it reaches 0.5 to each side.
// The tests put their items near x = 3, well outside, and make the contact by moving the tool
// there.
struct SuctionScene {
    explicit SuctionScene(bool vibrationOn = true) : rig(vibrationOn) {
        tool.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        auto& box = tool.AddComponent<engine::BoxCollider>();
        box.SetSize({1, 1, 1});
        box.SetIsTrigger(true);
        suction = &tool.AddComponent<RecordingSuction>();
        // Mouth and end sit at different points of the tool, so a position check can tell an item
        // that has arrived at the mouth from one that has finished its way inside.
        mouth.transform().SetLocalPosition({0, 0.2f, 0.1f});
        end.transform().SetLocalPosition({0, 0.8f, 0});
        suction->SetMagnetPoints(&mouth.transform(), &end.transform());
        rig.world.Step();
    }

    // Makes a dynamic sphere of radius 0.1. Gravity is off so that the item stays where the test
    // put it until the tool comes. Pass another layer for an item the suction has to leave alone.
    engine::GameObject& Item(Vector3 at, int layer = SuctionTrigger::kLooseItemLayer) {
        engine::GameObject& item = engine::GameObject::Create("Item");
        item.SetLayer(layer);
        item.transform().SetPosition(at);
        item.AddComponent<engine::SphereCollider>().SetRadius(0.1f);
        item.AddComponent<engine::Rigidbody>().SetUseGravity(false);
        return item;
    }

    // Steps until the count reaches `count` (or `limit` seconds pass).
    void StepUntilCount(int count, double limit = 1.0) {
        // Stops on the very frame the count is reached, so a caller can look at the items as they
        // are on arrival. Running into the limit is not reported here; the caller has to check the
        // count afterwards.
        for (double t = 0; t < limit && suction->CollectedItem() < count;
             t += engine::test::TestWorld::kFrame)
            rig.world.Step();
    }

    // Members are initialised in the order they are declared: rig comes first so that its world
    // exists when the objects are created, and tool comes before mouth and end, which take it as
    // their parent.
    test::ToolTestRig rig;
    engine::GameObject& tool = engine::GameObject::Create("Tool");
    engine::GameObject& mouth = engine::GameObject::Create("MagnetStart", &tool.transform());
    engine::GameObject& end = engine::GameObject::Create("MagnetEnd", &tool.transform());
    RecordingSuction* suction = nullptr;
};

TEST(SuctionTrigger, TwoItemsInOneStepAreEachCaughtAnimatedAndCountedOnce) {
    SuctionScene s;
    // At z = 0.2 and -0.2 both spheres fit inside the box, and with centres 0.4 apart and radii of
    // 0.1 they do not touch each other.
    engine::GameObject& a = s.Item({3, 0, 0.2f});
    engine::GameObject& b = s.Item({3, 0, -0.2f});
    // A control run: the box ends at x = 0.5 and the items begin at 2.9, so no contact may be
    // recorded before the tool moves.
    s.rig.world.Step(3);
    ASSERT_TRUE(s.suction->enters.empty());

    s.tool.transform().SetPosition({3, 0, 0});  // the mover's transform write
    s.StepUntilCount(2);
    ASSERT_EQ(s.suction->enters.size(), 2u);
    // Exact equality is intended: both times are read within the same step, so the clock gives the
    // same value.
    EXPECT_EQ(s.suction->enters[0], s.suction->enters[1]) << "both in one physics step";
    ASSERT_EQ(s.suction->arrivals.size(), 2u);
    const float frame = static_cast<float>(engine::test::TestWorld::kFrame);
    // The count can only come on a frame, so it may miss 0.1 s by up to one frame; the extra 1e-4
    // covers float rounding.
    EXPECT_NEAR(s.suction->arrivals[0] - s.suction->enters[0], 0.1f, frame + 1e-4f)
        << "counted 0.1 s after the contact, not at it";
    EXPECT_GT(s.suction->arrivals[0] - s.suction->enters[0], 0.1f - frame - 1e-4f);
    // This has to be checked right after StepUntilCount, while the items are still at the mouth. A
    // second later they have moved on to the end point.
    for (engine::GameObject* item : {&a, &b}) {
        EXPECT_EQ(item->Layer(), SuctionTrigger::kCaughtItemLayer);
        EXPECT_EQ(item->transform().Parent(), &s.mouth.transform());
        // arrived at the mouth itself
        engine::test::ExpectNear(item->transform().Position(), s.mouth.transform().Position(), 1e-4f);
    }

    s.rig.world.StepSeconds(1.0);
    EXPECT_EQ(s.suction->CollectedItem(), 2);
    for (engine::GameObject* item : {&a, &b}) {
        engine::test::ExpectNear(item->transform().LocalScale(), Vector3::zero);
        engine::test::ExpectNear(item->transform().Position(), s.end.transform().Position(), 1e-4f);
        EXPECT_EQ(item->transform().Parent(), &s.mouth.transform());
        EXPECT_TRUE(item->GetComponent<engine::Rigidbody>()->IsKinematic()) << "no gravity fights the tweens";
    }
}

TEST(SuctionTrigger, CaughtItemsAndOtherLayersAreIgnored) {
    SuctionScene s;
    engine::GameObject& loose = s.Item({3, 0, 0});
    // Its centre is only 0.3 from the tool's, inside the box like the loose item, so nothing but
    // its layer 12 keeps it from being caught.
    engine::GameObject& other = s.Item({3, 0, 0.3f}, 12);
    s.tool.transform().SetPosition({3, 0, 0});
    s.rig.world.StepSeconds(1.0);
    EXPECT_EQ(s.suction->CollectedItem(), 1);
    EXPECT_EQ(loose.Layer(), SuctionTrigger::kCaughtItemLayer);
    EXPECT_EQ(other.transform().Parent(), nullptr);
    engine::test::ExpectNear(other.transform().LocalScale(), Vector3::one);

    // The finger lifts and presses again, and the tool sweeps over the caught item once more.
    s.suction->Collider()->SetEnabled(false);
    s.rig.world.Step(3);
    s.suction->Collider()->SetEnabled(true);
    s.tool.transform().SetPosition({3, 0, 0.05f});
    // The caught item had travelled on with the tool's end point, so it is put back into the
    // volume by hand to meet the trigger a second time.
    loose.transform().SetPosition({3, 0, 0});
    s.rig.world.StepSeconds(1.0);
    EXPECT_EQ(s.suction->CollectedItem(), 1);
    // Only contacts on the loose layer are recorded, so the size stays 1 however often the caught
    // item or the one on layer 12 is touched.
    EXPECT_EQ(s.suction->enters.size(), 1u);
}

TEST(SuctionTrigger, AnItemInFlightWhenTheFingerLiftsStillCounts) {
    SuctionScene s;
    s.Item({3, 0, 0});
    s.tool.transform().SetPosition({3, 0, 0});
    while (s.suction->enters.empty()) s.rig.world.Step();
    // The loop above ends with the step that recorded the contact, so the collider goes off during
    // the 0.1 s flight, before the item has counted.
    s.suction->Collider()->SetEnabled(false);  // the release, right after the contact
    EXPECT_EQ(s.suction->CollectedItem(), 0);
    s.StepUntilCount(1);
    EXPECT_EQ(s.suction->CollectedItem(), 1);
}

// Keeps the preset calls in the order they were made and drops the other kinds, so a test can
// compare them with a plain list.
std::vector<engine::HapticPatterns::PresetType> Presets(const engine::RecordingHapticsBackend& haptics) {
    std::vector<engine::HapticPatterns::PresetType> out;
    for (const engine::HapticCall& call : haptics.Calls())
        if (call.kind == engine::HapticCall::Kind::Preset) out.push_back(call.preset);
    return out;
}

TEST(SuctionTrigger, HapticsFollowTheSwitchAndSuctionWorksTheSameWithout) {
    for (bool vibrationOn : {true, false}) {
        SCOPED_TRACE(vibrationOn ? "vibration on" : "vibration off");
        SuctionScene s(vibrationOn);
        s.Item({3, 0, 0});
        s.tool.transform().SetPosition({3, 0, 0});
        s.rig.world.StepSeconds(0.5);
        EXPECT_EQ(s.suction->CollectedItem(), 1);
        // With the switch off the check covers calls of all kinds, not just presets: nothing at
        // all may reach the backend.
        if (vibrationOn)
            EXPECT_EQ(
                Presets(*s.rig.haptics),
                std::vector<engine::HapticPatterns::PresetType>{engine::HapticPatterns::PresetType::Failure})
                << "the impact comes within the failure's cooldown and is dropped";
        else
            EXPECT_TRUE(s.rig.haptics->Calls().empty());
    }
}

TEST(SuctionTrigger, AnItemLeavingUncaughtIsCaughtThenAndNotLost) {
    SuctionScene s;
    // An item inside the volume that only becomes loose later: its contact began on another layer.
    engine::GameObject& late = s.Item({3, 0, 0}, 12);
    s.tool.transform().SetPosition({3, 0, 0});
    s.rig.world.Step(5);
    late.SetLayer(SuctionTrigger::kLooseItemLayer);
    // Five more steps on the loose layer inside the volume still count nothing, which shows that a
    // change of layer alone does not start a catch. The count that follows must therefore come
    // from the item leaving.
    s.rig.world.Step(5);
    ASSERT_EQ(s.suction->CollectedItem(), 0);

    s.tool.transform().SetPosition({-3, 0, 0});  // the tool moves off: the item leaves on layer 13
    s.StepUntilCount(1);
    EXPECT_EQ(s.suction->CollectedItem(), 1);
    EXPECT_EQ(late.Layer(), SuctionTrigger::kCaughtItemLayer);
    EXPECT_EQ(late.transform().Parent(), &s.mouth.transform());
}

}  // namespace
}  // namespace game
