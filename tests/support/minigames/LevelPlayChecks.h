#pragma once
// What an end-to-end test checks once a scripted player has played a level: the level flow's
// record of it.
//
//     ExpectPlayedToTheNextLevel(*game, player, "Ra", 140, LevelIDs::Na);

#include <gtest/gtest.h>

#include <string>

#include "core/config/LevelIDs.h"
#include "core/data/GameDataManager.h"
#include "tests/support/game/GameTestWorld.h"
#include "tests/support/minigames/MiniGamePlayer.h"

namespace game::test {

// Plays the running level with `player` to its end and checks what the level flow keeps of it:
// `score` banked, one "GD_LevelComplete" of level 1 tagged `tag`, and the level `next` started.
inline void ExpectPlayedToTheNextLevel(GameTestWorld& game, MiniGamePlayer& player, const std::string& tag,
                                       int score, LevelIDs next) {
    ASSERT_TRUE(PlayUntilLevelEnd(game, player, 60.0));
    EXPECT_EQ(GameDataManager::Score(), score);
    const auto complete = game.AnalyticsEvents("GD_LevelComplete");
    ASSERT_EQ(complete.size(), 1u);
    EXPECT_EQ(complete[0]["parameters"]["LevelNumber"], 1);
    EXPECT_EQ(complete[0]["parameters"]["LevelTag"], tag);
    ASSERT_TRUE(game.RunUntilLevelStarted(1));
    EXPECT_EQ(GameTestWorld::Session().CurrentLevelID(), next);
}

}  // namespace game::test
