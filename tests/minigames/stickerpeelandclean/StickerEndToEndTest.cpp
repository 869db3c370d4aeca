// The whole game plays every sticker level template of both kinds in a row (Qa, Qb, Qc, Sa, Sb,
// Sc): the scripted player holds each sticker until it peels and wipes with the cloth until the
// level ends; each level banks 150, leaves its "GD_LevelComplete", and the next level loads.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/GameConfig.h"
#include "core/config/LevelIDs.h"
#include "core/data/GameDataManager.h"
#include "core/minigame/MiniGameManager.h"
#include "tests/support/game/GameTestWorld.h"
#include "tests/support/minigames/StickerPeelAndCleanPlayer.h"
#include "ui/manager/PopupTypes.h"
#include "ui/manager/UIManager.h"

namespace game::test {
namespace {

TEST(StickerEndToEnd, EveryLevelTemplateOfBothKindsPlaysToItsEndAndPaysOneHundredFifty) {
    const std::vector<LevelIDs> order{LevelIDs::Qa, LevelIDs::Qb, LevelIDs::Qc,
                                      LevelIDs::Sa, LevelIDs::Sb, LevelIDs::Sc};
    TempDataDirectory dir;
    GameTestWorld game(dir.Path(), [&] { GameConfig::SetLevelOrder(order); });
    for (int index = 0; index < static_cast<int>(order.size()); ++index) {
        const std::string tag(ToString(order[static_cast<std::size_t>(index)]));
        SCOPED_TRACE(tag);
        ASSERT_TRUE(game.RunUntilLevelStarted(index));
        // The previous level's end popup closes as the new level comes in.
        ASSERT_TRUE(game.RunUntil([] { return UIManager::ActivePopupType() != PopupTypes::LevelEndPopup; }));
        const MiniGameTypes kind =
            index < 3 ? MiniGameTypes::StickerPeelAndClean : MiniGameTypes::StickerPeelAndClean_Cloth;
        ASSERT_EQ(GameTestWorld::CurrentMiniGame()->GameType(), kind);

        StickerPeelAndCleanPlayer player;
        ASSERT_TRUE(PlayUntilLevelEnd(game, player, 120.0));
        EXPECT_EQ(player.StickersHeld(), index < 3 ? 4 + index : 3);

        const auto complete = game.AnalyticsEvents("GD_LevelComplete");
        ASSERT_EQ(complete.size(), static_cast<std::size_t>(index + 1));
        EXPECT_EQ(complete.back()["parameters"]["LevelNumber"], index + 1);
        EXPECT_EQ(complete.back()["parameters"]["LevelTag"], tag);
        EXPECT_EQ(GameDataManager::Score(), 150 * (index + 1));
    }
    ASSERT_TRUE(game.RunUntilLevelStarted(static_cast<int>(order.size())));
    EXPECT_EQ(GameTestWorld::Session().CurrentLevelID(), LevelIDs::Qa) << "the order repeats";
}

}  // namespace
}  // namespace game::test
