// Fingers on stickers, through the input system and the event system: the intro gate, the first
// press that alone selects, a second finger on another sticker, a finger sliding on from the
// desk, and the shared list of fingers, which holds pointer ids and empties when no finger is down.

#include <gtest/gtest.h>

#include "minigames/stickerpeelandclean/PeelAndCleanInputManager.h"
#include "tests/minigames/stickerpeelandclean/StickerRig.h"

namespace game::stickerpeelandclean::test {
namespace {

using Preset = engine::HapticPatterns::PresetType;

TEST(StickerTouch, PressingAStickerDuringTheIntroDoesNothing) {
    StickerRig rig({TwoStickerPhone()}, 0, /*playIntro=*/false);
    rig.world.StepSeconds(0.5);  // the device has landed; its intro still plays
    ASSERT_FALSE(rig.Sticker(0).IsInteractable);
    rig.fingers.Press(0, rig.OnSticker(0));
    rig.world.Step(20);
    EXPECT_FALSE(rig.Sticker(0).IsPeeling());
    EXPECT_EQ(rig.Sticker(0).ShapeValue(), 0.0f);
    EXPECT_EQ(rig.Presets(Preset::MediumImpact), 0);
    rig.fingers.Release(0);
    rig.world.StepSeconds(0.5);  // the intro's last event
    EXPECT_TRUE(rig.Sticker(0).IsInteractable);
    EXPECT_TRUE(rig.Sticker(1).IsInteractable);

    // The same press now peels.
    rig.fingers.Press(0, rig.OnSticker(0));
    rig.world.Step(5);
    EXPECT_TRUE(rig.Sticker(0).IsPeeling());
    EXPECT_EQ(rig.Presets(Preset::MediumImpact), 1);
}

// Finger 1 holds sticker A, finger 2 presses sticker B: B is not selected. Finger 1 lifting
// releases A even though finger 2 is still down (A must not go on peeling with no finger on it),
// and finger 2 lifting later does not touch A.
TEST(StickerTouch, ASecondFingerOnAnotherStickerNeitherSelectsItNorKeepsTheFirstPeeling) {
    StickerRig rig;
    PeelAndCleanStickerBehaviour& a = rig.Sticker(0);
    PeelAndCleanStickerBehaviour& b = rig.Sticker(1);
    rig.fingers.Press(1, rig.OnSticker(0));
    rig.world.Step(3);
    rig.fingers.Press(2, rig.OnSticker(1));
    rig.world.Step(10);
    EXPECT_TRUE(a.IsPeeling());
    EXPECT_FALSE(b.IsPeeling()) << "only the first press selects";
    EXPECT_EQ(b.ShapeValue(), 0.0f);
    EXPECT_EQ(PeelAndCleanInputManager::TouchIdList.Get(), (std::vector<int>{1, 2}));

    rig.fingers.Release(1);
    rig.world.Step(2);
    EXPECT_FALSE(a.IsPeeling()) << "the sticker lets go when its own finger lifts";
    const float afterRelease = a.ShapeValue();
    EXPECT_EQ(PeelAndCleanInputManager::TouchIdList.Get(), (std::vector<int>{2}));

    rig.world.StepSeconds(0.6);
    EXPECT_EQ(a.ShapeValue(), 0.0f) << "it sprang back flat from " << afterRelease;
    EXPECT_FALSE(b.IsPeeling());
    rig.fingers.Release(2);
    rig.world.Step(3);
    EXPECT_TRUE(PeelAndCleanInputManager::TouchIdList->empty());
    EXPECT_TRUE(a.IsInteractable);
    EXPECT_TRUE(b.IsInteractable);
}

TEST(StickerTouch, AFingerSlidingOnFromTheDeskPeelsAndLiftingItReleasesTheSticker) {
    StickerRig rig;
    PeelAndCleanStickerBehaviour& sticker = rig.Sticker(1);
    const engine::Vector2 desk(40.0f, 200.0f);  // beside the phone
    rig.fingers.Press(0, desk);
    rig.world.Step(2);
    EXPECT_FALSE(sticker.IsPeeling());
    rig.fingers.Move(0, rig.OnSticker(1));
    rig.world.Step(12);
    EXPECT_TRUE(sticker.IsPeeling()) << "sliding onto the sticker selects it";
    EXPECT_GT(sticker.ShapeValue(), 15.0f);
    EXPECT_EQ(PeelAndCleanInputManager::TouchIdList.Get(), (std::vector<int>{0}));

    // The pointer-up goes to the desk; the sticker sees its finger leave the touch list.
    rig.fingers.Release(0);
    rig.world.Step(3);
    EXPECT_FALSE(sticker.IsPeeling());
    EXPECT_TRUE(PeelAndCleanInputManager::TouchIdList->empty());
    rig.world.StepSeconds(0.6);
    EXPECT_EQ(sticker.ShapeValue(), 0.0f);
    EXPECT_TRUE(sticker.IsInteractable);
}

// A finger that pressed one sticker and slides onto another keeps its own sticker; the second
// one does not react to a finger that is already listed.
TEST(StickerTouch, AFingerThatPressedAStickerDoesNotSelectTheOneItSlidesOnto) {
    StickerRig rig;
    rig.fingers.Press(0, rig.OnSticker(0));
    rig.world.Step(3);
    rig.fingers.Move(0, rig.OnSticker(1));
    rig.world.Step(5);
    EXPECT_TRUE(rig.Sticker(0).IsPeeling());
    EXPECT_FALSE(rig.Sticker(1).IsPeeling());
    rig.fingers.Release(0);
    rig.world.Step(2);
    EXPECT_FALSE(rig.Sticker(0).IsPeeling()) << "the pointer-up goes to the pressed sticker";
}

}  // namespace
}  // namespace game::stickerpeelandclean::test
