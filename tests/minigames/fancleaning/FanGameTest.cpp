#include <gtest/gtest.h>

#include "core/minigame/TemplateMiniGameManager.h"
#include "engine/log/LogCapture.h"
#include "tests/minigames/fancleaning/FanRig.h"

namespace game::fancleaning::test {
namespace {

// The end pays 50 once, shows the clean effect 1 s later and finishes 1.75 s after the call; a
// second call (a second big cloud) changes nothing.
TEST(FanGame, TheEndPaysOnceShowsTheEffectAndFinishes) {
    FanRig rig;
    EXPECT_TRUE(rig.game->HideRestartButton());
    EXPECT_FALSE(rig.game->MiniGameCanvas());
    EXPECT_FALSE(rig.game->IsMultitouchOn());
    EXPECT_EQ(FC_MiniGameManager::Instance.Get(), rig.game.Get());
    engine::GameObject& effect = *rig.GamePlay().CleanParticle();
    EXPECT_FALSE(effect.ActiveSelf());

    rig.game->FinishGamePlay();
    rig.world.StepSeconds(0.5);
    rig.game->FinishGamePlay();
    EXPECT_EQ(rig.scores, 1);
    EXPECT_EQ(rig.scored, FC_Gameplay::kFinishScore);
    rig.world.StepSeconds(0.45);
    EXPECT_FALSE(effect.ActiveSelf());
    rig.world.StepSeconds(0.1);
    EXPECT_TRUE(effect.ActiveSelf());
    rig.world.StepSeconds(0.65);
    EXPECT_EQ(rig.finishes, 0);
    rig.world.StepSeconds(0.15);
    EXPECT_EQ(rig.finishes, 1);
    rig.world.StepSeconds(2.0);
    EXPECT_EQ(rig.scores, 1);
    EXPECT_EQ(rig.finishes, 1);
}

// Held to the top speed, every cloud leaves; two big clouds both arriving still end the game once.
TEST(FanGame, TwoBigCloudsLeavingEndTheGameOnce) {
    RoomLayout room = ThreeCloudRoom();
    room.clouds.push_back({{0.5f, 1.5f, 1.8f}, Size::Level3, false});
    FanRig rig(room);
    rig.fingers.Press(0, FanRig::Centre());
    rig.world.StepSeconds(5.0);
    for (std::size_t i = 0; i < room.clouds.size(); ++i) EXPECT_TRUE(rig.Cloud(i).IsMoving()) << i;
    EXPECT_TRUE(rig.GamePlay().IsFinished());
    rig.world.StepSeconds(2.0);
    EXPECT_EQ(rig.scores, 1);
    EXPECT_EQ(rig.scored, 50);
    EXPECT_EQ(rig.finishes, 1);
}

// A room without a cloud of the largest size could never end: it is refused when the template is
// built, and the kind plays the template stage.
TEST(FanGame, ARoomWithoutABigCloudIsRefusedAtBuild) {
    engine::test::TestWorld world;
    RoomLayout room = ThreeCloudRoom();
    room.clouds.pop_back();
    engine::log::LogCapture log;
    engine::GameObject& root = MakeFanCleaningPrefab(room).Instantiate();
    EXPECT_EQ(root.GetComponent<FC_MiniGameManager>(), nullptr);
    EXPECT_NE(root.GetComponent<TemplateMiniGameManager>(), nullptr);
    EXPECT_TRUE(log.Contains(engine::log::Level::Error, "no cloud of the largest size"));
    EXPECT_TRUE(HasFinishingCloud(DefaultRoom()));
}

}  // namespace
}  // namespace game::fancleaning::test
