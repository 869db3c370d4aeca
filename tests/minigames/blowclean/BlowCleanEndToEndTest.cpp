// The dust-blowing level played to its end by the scripted player through the input and event
// systems (score, "GD_LevelComplete", the next level), with a bought blower and after a declined
// front offer; and the same input script played twice giving the same dust, frame for frame.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/game/GameManager.h"
#include "core/tools/RewardedObjectManager.h"
#include "engine/time/Time.h"
#include "minigames/blowclean/BlowCleanMiniGameManager.h"
#include "minigames/blowclean/BlowCleanScene.h"
#include "minigames/blowclean/Dust.h"
#include "minigames/blowclean/DustBlowerMover.h"
#include "tests/support/minigames/BlowCleanPlayer.h"
#include "tests/support/minigames/LevelPlayChecks.h"
#include "tests/support/minigames/SeededGame.h"

namespace game::test {
namespace {

using blowclean::BlowCleanMiniGameManager;

std::vector<int> ShownBlowers() {
    std::vector<int> shown;
    auto& manager = SeededGame::Current<BlowCleanMiniGameManager>();
    for (int i = 0; i < 3; ++i)
        if (const auto* model = manager.Mover->transform().Find("Blower_" + std::to_string(i));
            model && model->gameObject().ActiveSelf())
            shown.push_back(i);
    return shown;
}

// Blown clean by a player chasing clump after clump: 50 is banked once, the level-complete event
// is written and the next level starts.
TEST(BlowCleanEndToEnd, TheFloorIsBlownCleanToItsEndAndTheNextLevelLoads) {
    SeededGame game(MiniGameTypes::BlowClean, {.order = {LevelIDs::Ka, LevelIDs::Na}});
    BlowCleanPlayer player;
    ExpectPlayedToTheNextLevel(*game, player, "Ka", BlowCleanMiniGameManager::kFinishScore, LevelIDs::Na);
    EXPECT_GE(player.Presses(), 1);
}

// On a later level the strip offers the bought blower: tapped with enough money it is bought and
// shown, and the floor is blown clean with it.
TEST(BlowCleanEndToEnd, TheBoughtBlowerIsTappedInTheStripAndBlowsTheFloorClean) {
    constexpr int kMoney = 500;
    SeededGame game(MiniGameTypes::BlowClean,
                    {.order = {LevelIDs::Na, LevelIDs::Ka}, .levelIndex = 1, .money = kMoney});
    game->Step(2);
    ASSERT_EQ(ShownBlowers(), std::vector<int>{0});
    ASSERT_TRUE(
        game.TapStripVariant(SeededGame::Current<BlowCleanMiniGameManager>(), blowclean::kCanvasName, 1));
    EXPECT_EQ(GameManager::RewardedObjectManager()->GetItemData(MiniGameTypes::BlowClean, 1),
              ItemStatus::Selected);
    EXPECT_EQ(ShownBlowers(), std::vector<int>{1});

    BlowCleanPlayer player;
    ASSERT_TRUE(PlayUntilLevelEnd(*game, player, 60.0));
    EXPECT_EQ(GameDataManager::Score(),
              kMoney - blowclean::kBoughtToolPrice + BlowCleanMiniGameManager::kFinishScore);
}

// A level whose place asks for a front offer opens it with the game frozen; "no thanks" starts
// the level with the free blower, and the floor is blown clean to the end.
TEST(BlowCleanEndToEnd, TheFrontOfferOpensBeforePlayAndADeclineStartsTheLevel) {
    SeededGame game(MiniGameTypes::BlowClean,
                    {.order = {LevelIDs::Ea, LevelIDs::Ka}, .levelIndex = 1, .frontOffers = {0, 1}});
    game->Step(2);
    ASSERT_TRUE(game.DeclineShownOffer(SeededGame::Current<BlowCleanMiniGameManager>()));
    EXPECT_EQ(ShownBlowers(), std::vector<int>{0});
    BlowCleanPlayer player;
    ASSERT_TRUE(PlayUntilLevelEnd(*game, player, 60.0));
    EXPECT_EQ(GameDataManager::Score(), BlowCleanMiniGameManager::kFinishScore);
}

// What one run of a fixed finger script leaves: when each clump started to disappear, where
// every clump still lying ended up, and where the blower stands.
struct RunRecord {
    std::vector<std::int64_t> disappearedAt;
    std::vector<engine::Vector3> lying;
    engine::Vector3 blower;
    bool operator==(const RunRecord&) const = default;
};

RunRecord PlayScript() {
    SeededGame game(MiniGameTypes::BlowClean, {.order = {LevelIDs::Ka, LevelIDs::Na}});
    game->Step(10);
    auto& manager = SeededGame::Current<BlowCleanMiniGameManager>();
    const std::vector<engine::Ref<blowclean::Dust>> dusts = manager.Dusts();
    RunRecord record;
    record.disappearedAt.assign(dusts.size(), -1);
    // Back and forth across the near half of the floor, then up the middle.
    game->Input().DragPath(0, {{220, 240}, {420, 250}, {120, 270}, {420, 290}, {270, 330}, {270, 420}}, 240);
    for (int frame = 0; frame < 300; ++frame) {
        game->Step();
        for (std::size_t i = 0; i < dusts.size(); ++i)
            if (record.disappearedAt[i] < 0 && (!dusts[i] || dusts[i]->IsDisappearing()))
                record.disappearedAt[i] = engine::Time::FrameCount();
    }
    for (const auto& dust : dusts)
        if (dust && !dust->IsDisappearing()) record.lying.push_back(dust->transform().Position());
    record.blower = manager.Mover->transform().Position();
    return record;
}

TEST(BlowCleanEndToEnd, TheSameFingerScriptGivesTheSameDustOnEveryRun) {
    const RunRecord first = PlayScript();
    int blown = 0;
    for (const std::int64_t frame : first.disappearedAt) blown += frame >= 0 ? 1 : 0;
    ASSERT_GT(blown, 3) << "the script blows some dust away";
    ASSERT_FALSE(first.lying.empty()) << "and leaves some for the comparison";
    EXPECT_TRUE(PlayScript() == first);
}

}  // namespace
}  // namespace game::test
