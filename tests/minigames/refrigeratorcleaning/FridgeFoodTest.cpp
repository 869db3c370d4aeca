#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/PointerEvent.h"
#include "tests/minigames/refrigeratorcleaning/FridgeRig.h"

namespace game::refrigeratorcleaning::test {
namespace {

using engine::HapticPatterns;
using engine::Vector3;

// Let go anywhere but over the bin, a spoiled food goes back to its shelf place and takes no
// touch until it is back.
TEST(FridgeFood, ReleasedElsewhereItGoesHomeAndIgnoresTouchesUntilBack) {
    FridgeRig rig;
    RefrigatorFoodBehaviour& food = rig.Trash(0);
    const Vector3 home = food.InitialPos();
    rig.Grab(food, rig.OnFood(food) + engine::Vector2(-120.0f, 60.0f));
    EXPECT_TRUE(food.IsMoving());
    EXPECT_NEAR(food.transform().LocalPosition().z, RefrigatorFoodBehaviour::kPullOutZ, 1e-4f);
    EXPECT_GT((food.transform().LocalPosition() - home).Magnitude(), 0.5f);
    rig.fingers.Release(0);
    rig.world.Step(2);
    EXPECT_FALSE(food.IsInteractable);
    EXPECT_FALSE(food.IsMoving());
    rig.fingers.Tap(rig.OnFood(food));  // ignored while it travels
    rig.world.Step(3);
    EXPECT_FALSE(food.IsMoving());
    rig.world.StepSeconds(0.4);
    EXPECT_TRUE(food.IsInteractable);
    EXPECT_LT((food.transform().LocalPosition() - home).Magnitude(), 1e-4f);
    EXPECT_EQ(rig.Bin().ThrownTrashCount(), 0);
}

// A food that touches the bin while still held slides in; the release that follows changes
// nothing, and it counts once.
TEST(FridgeFood, HeldOverTheBinItSlidesInAndTheReleaseIsIgnored) {
    FridgeRig rig;
    RefrigatorFoodBehaviour& food = rig.Trash(1);
    rig.Grab(food, rig.OverBin(food));
    ASSERT_TRUE(food.IsTrashed());
    EXPECT_FALSE(food.IsInteractable);
    rig.fingers.Release(0);
    rig.world.StepSeconds(food.PlaceSpeed() * 1.5f + 0.1f);
    EXPECT_FALSE(food.gameObject().ActiveSelf());
    EXPECT_NEAR(food.transform().LocalPosition().x, rig.Bin().Target->LocalPosition().x, 1e-4f);
    EXPECT_EQ(rig.Bin().ThrownTrashCount(), 1);
    EXPECT_EQ(rig.Bin().Label(), "1/2");
}

// A tap on a fresh food makes it hop (no touch meanwhile) and lights the hint rings of the
// spoiled foods; a second fresh tap leaves them on; grabbing a spoiled food switches them off,
// and a second grab changes nothing.
TEST(FridgeFood, FreshTapsHopAndLightTheHintAndAGrabPutsItOut) {
    FridgeRig rig;
    RefrigatorFoodBehaviour& apple = rig.Healthy(0);
    const float restY = apple.transform().LocalPosition().y;
    rig.fingers.Tap(rig.OnFood(apple));
    rig.world.Step(5);
    EXPECT_FALSE(apple.IsInteractable);
    EXPECT_GT(apple.transform().LocalPosition().y, restY + 0.1f);
    EXPECT_TRUE(rig.Fridge().IsShowingFeedback());
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(rig.Trash(i).CircleAnimator()->gameObject().ActiveSelf());
        EXPECT_TRUE(rig.Trash(i).CircleAnimator()->GetBool(RefrigatorFoodBehaviour::Feedback));
    }
    EXPECT_EQ(rig.Presets(HapticPatterns::PresetType::Warning), 1);
    rig.world.StepSeconds(0.3);
    EXPECT_TRUE(apple.IsInteractable);
    EXPECT_NEAR(apple.transform().LocalPosition().y, restY, 1e-4f);
    EXPECT_FALSE(apple.IsTrashed());

    rig.fingers.Tap(rig.OnFood(rig.Healthy(1)));
    rig.world.Step(3);
    EXPECT_TRUE(rig.Fridge().IsShowingFeedback());

    rig.fingers.Tap(rig.OnFood(rig.Trash(0)));
    rig.world.StepSeconds(0.5);
    EXPECT_FALSE(rig.Fridge().IsShowingFeedback());
    EXPECT_FALSE(rig.Trash(1).CircleAnimator()->gameObject().ActiveSelf());
    rig.fingers.Tap(rig.OnFood(rig.Trash(1)));
    rig.world.StepSeconds(0.5);
    EXPECT_FALSE(rig.Fridge().IsShowingFeedback());
    EXPECT_FALSE(rig.Trash(0).CircleAnimator()->gameObject().ActiveSelf());
}

// A fresh food in the bin's collider is not thrown; a press whose ray meets nothing does nothing.
TEST(FridgeFood, FreshFoodInTheBinAndPressesOnNothingAreIgnored) {
    FridgeRig rig;
    RefrigatorFoodBehaviour& cheese = rig.Healthy(1);
    const Vector3 mouth = rig.Bin().StablePath1->Position() - Vector3(0.0f, 0.6f, 0.0f);
    cheese.transform().SetPosition(mouth);
    rig.world.Step(3);
    EXPECT_FALSE(cheese.IsTrashed());
    EXPECT_EQ(rig.Bin().ThrownTrashCount(), 0);

    auto nowhere = std::make_shared<engine::PointerEvent>();
    nowhere->position = {2.0f, static_cast<float>(rig.game->MiniGameCamera()->PixelHeight()) - 2.0f};
    int clicks = 0;
    const auto clicked = rig.Trash(0).OnFoodClicked.Subscribe([&clicks](bool) { ++clicks; });
    rig.Trash(0).OnPointerDown(nowhere);
    rig.world.Step(5);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(rig.Trash(0).IsMoving());
    EXPECT_EQ(rig.Presets(HapticPatterns::PresetType::MediumImpact), 0);
}

}  // namespace
}  // namespace game::refrigeratorcleaning::test
