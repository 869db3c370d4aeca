// Holding, releasing and peeling one sticker (fingers through the event system): the curl lags
// the progress by one step, the sticker comes off strictly above 100 and is pushed to its side,
// an early release springs it back, a new grab leaves the spring-back running, a peeled sticker ignores
// fingers, and a landed one shrinks away once.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Rigidbody.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/minigames/stickerpeelandclean/StickerRig.h"

namespace game::stickerpeelandclean::test {
namespace {

using Preset = engine::HapticPatterns::PresetType;

float CurlWeight(const PeelAndCleanStickerBehaviour& sticker) {
    return sticker.gameObject().GetComponent<engine::SkinnedMeshRenderer>()->GetBlendShapeWeight(
        PeelAndCleanStickerBehaviour::kCurlBlendShape);
}

TEST(StickerPeel, HoldingCurlsOneStepBehindAndPeelsAboveAHundredTowardsItsSide) {
    StickerRig rig({TwoStickerPhone("T", 4.0f)});
    PeelAndCleanStickerBehaviour& left = rig.Sticker(0);
    int peels = 0;
    engine::Subscription counted = left.OnPeeled.Subscribe([&] { ++peels; });

    rig.fingers.Press(0, rig.OnSticker(0));
    rig.world.Step(10);
    EXPECT_EQ(left.ShapeValue(), 40.0f);
    EXPECT_EQ(CurlWeight(left), 36.0f) << "the shape shows the progress of the step before";

    rig.world.Step(15);  // progress 100: not yet off
    EXPECT_EQ(left.ShapeValue(), 100.0f);
    EXPECT_TRUE(left.IsInteractable);
    EXPECT_EQ(peels, 0);
    rig.world.Step(1);  // 104
    EXPECT_EQ(peels, 1);
    EXPECT_FALSE(left.IsInteractable);
    EXPECT_FALSE(left.IsPeeling());
    const auto* body = left.gameObject().GetComponent<engine::Rigidbody>();
    EXPECT_FALSE(body->IsKinematic());
    rig.world.Step(3);
    EXPECT_LT(body->Velocity().x, -1.0f) << "pushed along world -x";

    // Lifting the finger and pressing again does nothing to a peeled sticker.
    rig.fingers.Release(0);
    rig.world.StepSeconds(0.3);
    const int warnings = rig.Presets(Preset::Warning);
    rig.fingers.Tap(rig.OnSticker(0));
    rig.world.Step(5);
    EXPECT_EQ(rig.Presets(Preset::Warning), warnings);
    EXPECT_EQ(peels, 1);
}

// A speed of 2.25 reaches 99 in 44 frames; its soft ticks (at 36 and 72) leave the haptics'
// 0.2-s lock free again by the release, so the warning is not swallowed by the cooldown.
TEST(StickerPeel, ReleasedAt99TheStickerWarnsAndFallsBackFlatOverItsStickBackTime) {
    StickerRig rig({TwoStickerPhone("T", 2.25f)});
    PeelAndCleanStickerBehaviour& sticker = rig.Sticker(1);
    rig.fingers.Press(0, rig.OnSticker(1));
    rig.world.Step(44);
    ASSERT_EQ(sticker.ShapeValue(), 99.0f);
    rig.fingers.Release(0);
    rig.world.Step(1);
    EXPECT_FALSE(sticker.IsPeeling());
    EXPECT_EQ(rig.Presets(Preset::Warning), 1);
    rig.world.Step(8);  // part of the way back
    EXPECT_GT(sticker.ShapeValue(), 0.0f);
    EXPECT_LT(sticker.ShapeValue(), 96.0f);
    EXPECT_EQ(CurlWeight(sticker), sticker.ShapeValue()) << "each step writes the shape and the progress";
    rig.world.StepSeconds(0.35);
    EXPECT_EQ(sticker.ShapeValue(), 0.0f);
    EXPECT_EQ(CurlWeight(sticker), 0.0f);
    EXPECT_TRUE(sticker.IsInteractable);
}

// A new grab leaves the spring-back running: it writes the progress until it ends at 0, and the
// hold peels on from there with its soft ticks on the multiples of 4.
TEST(StickerPeel, GrabbingAStickerThatSpringsBackLeavesTheSpringBackRunning) {
    StickerRig rig;
    PeelAndCleanStickerBehaviour& sticker = rig.Sticker(0);
    rig.fingers.Press(0, rig.OnSticker(0));
    rig.world.Step(30);  // 60
    rig.fingers.Release(0);
    rig.world.Step(4);
    const float springing = sticker.ShapeValue();
    ASSERT_LT(springing, 60.0f);
    ASSERT_GT(springing, 0.0f);

    rig.fingers.Press(0, rig.OnSticker(0));
    rig.world.Step(4);
    EXPECT_TRUE(sticker.IsPeeling());
    EXPECT_LT(sticker.ShapeValue(), springing) << "the spring-back still pulls the progress down";
    rig.world.StepSeconds(0.35);  // the spring-back has ended at 0; the hold went on from there
    EXPECT_EQ(std::fmod(sticker.ShapeValue(), 2.0f), 0.0f) << "whole steps from 0";
    const int ticks = rig.Presets(Preset::SoftImpact);
    rig.world.Step(30);
    EXPECT_GT(rig.Presets(Preset::SoftImpact), ticks);
    EXPECT_TRUE(sticker.IsInteractable) << "still on: the hold started again from 0";
}

// Holds sticker `index` until it is off (a speed of 10 peels in 11 frames), then waits up to 3 s
// for it to land beside the phone.
void PeelOffAndLand(StickerRig& rig, int index) {
    PeelAndCleanStickerBehaviour& sticker = rig.Sticker(index);
    rig.fingers.Press(0, rig.OnSticker(index));
    rig.world.Step(12);
    rig.fingers.Release(0);
    ASSERT_FALSE(sticker.IsInteractable);
    for (int frame = 0; frame < 180 && !sticker.HasLanded(); ++frame) rig.world.Step();
    ASSERT_TRUE(sticker.HasLanded()) << "it reached the landing beside the phone";
}

TEST(StickerPeel, APeeledStickerLandsBesideThePhoneAndShrinksAwayOnce) {
    StickerRig rig({TwoStickerPhone("T", 10.0f)});
    PeelAndCleanStickerBehaviour& sticker = rig.Sticker(1);
    ASSERT_NO_FATAL_FAILURE(PeelOffAndLand(rig, 1));
    EXPECT_GT(sticker.transform().Position().x, 0.85f);
    rig.world.StepSeconds(0.45);
    EXPECT_TRUE(sticker.gameObject().ActiveSelf());
    EXPECT_EQ(sticker.transform().LocalScale().x, 1.0f) << "nothing shrinks before half a second";
    rig.world.StepSeconds(0.5);
    EXPECT_FALSE(sticker.gameObject().ActiveSelf());
    EXPECT_LT(sticker.transform().LocalScale().x, 1e-3f);
}

// The shrink waits on the sticker's own object: a sticker taken down before it runs (the level
// torn down) takes its delayed call and its tween with it.
TEST(StickerPeel, ALandedStickerDestroyedBeforeItsShrinkTakesTheShrinkWithIt) {
    StickerRig rig({TwoStickerPhone("T", 10.0f)});
    PeelAndCleanStickerBehaviour& sticker = rig.Sticker(0);
    ASSERT_NO_FATAL_FAILURE(PeelOffAndLand(rig, 0));
    engine::Object::Destroy(sticker.gameObject());
    rig.world.StepSeconds(1.0);
    EXPECT_FALSE(rig.Level().Stickers[0]);
    EXPECT_TRUE(rig.Sticker(1).gameObject().ActiveSelf());
}

}  // namespace
}  // namespace game::stickerpeelandclean::test
