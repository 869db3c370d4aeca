// The saga map in the whole game: with the remote switch on it shows over the fifth level's
// start and the level goes on after "Tap to continue"; with the switch off, or on another level,
// it never shows.

#include <gtest/gtest.h>

#include "core/config/GameConfig.h"
#include "core/config/LevelIDs.h"
#include "core/data/GameData.h"
#include "core/game/GameManager.h"
#include "core/minigame/MiniGameManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "meta/saga/SagaMapManager.h"
#include "tests/support/game/GameTestWorld.h"
#include "tests/support/game/TemplateStageLevels.h"
#include "tests/support/minigames/ShownOffer.h"

namespace game {
namespace {

using test::GameTestWorld;

// The template stage's level at saved index `levelIndex`, with the saga map's switch as given.
auto Start(int levelIndex, bool sagaMapOn) {
    return [=] {
        test::PlayFirstLevelsOnTheTemplateStage();
        GameConfig::SetLevelOrder({LevelIDs::Ea});
        GameConfig::SetCanShowSagaMap(sagaMapOn);
        engine::PlayerPrefs::SetInt(GameData::LEVELKEY, levelIndex);
    };
}

TEST(SagaMapInTheGame, ShowsOverTheFifthLevelFrozenAndTheLevelGoesOnAfterContinue) {
    test::TempDataDirectory dir;
    GameTestWorld game(dir.Path(), Start(4, true));
    int opens = 0, closes = 0;
    auto opened = SagaMapManager::SagaMapOpened.Subscribe([&](const auto&) { ++opens; });
    auto closed = SagaMapManager::SagaMapClosed.Subscribe([&] { ++closes; });

    const engine::Ref<SagaMapManager> map = SagaMapManager::Instance();
    ASSERT_TRUE(game.RunUntil([&] { return map && map->IsShown(); }, 1.0)) << "the map shows at the level's start";
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    const engine::Ref<engine::Light> levelSun = GameTestWorld::CurrentMiniGame()->CustomSun();
    ASSERT_TRUE(levelSun) << "the template stage brings its own sun";
    EXPECT_FALSE(levelSun->Enabled()) << "the level's sun does not light the map";

    // The level under the map takes no touch.
    game.TapTemplateTarget();
    game.Step(5);
    ASSERT_TRUE(GameTestWorld::CurrentMiniGame());
    EXPECT_FALSE(GameTestWorld::CurrentMiniGame()->IsFinished());

    engine::Transform* button = map->transform().Find("Container/SagaCanvas/TapToContinue");
    ASSERT_TRUE(button);
    ASSERT_TRUE(game.RunUntil([&] { return button->gameObject().ActiveInHierarchy(); }, 3.0));
    test::TapElement(game, *button);
    ASSERT_TRUE(game.RunUntil([&] { return !map->IsShown(); }, 1.0));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(levelSun->Enabled()) << "the level's sun is back";

    ASSERT_TRUE(game.TapTemplateTarget());
    EXPECT_TRUE(game.RunUntilLevelEndPopupShows()) << "the level plays on to its end";
    EXPECT_EQ(opens, 1);
}

TEST(SagaMapInTheGame, NeverShowsWithTheSwitchOffOrOnAnotherLevel) {
    const struct {
        int levelIndex;
        bool on;
    } cases[] = {{4, false}, {5, true}, {0, true}};
    for (const auto& c : cases) {
        test::TempDataDirectory dir;
        GameTestWorld game(dir.Path(), Start(c.levelIndex, c.on));
        int opens = 0;
        auto opened = SagaMapManager::SagaMapOpened.Subscribe([&](const auto&) { ++opens; });
        game.StepSeconds(1.0);
        EXPECT_EQ(opens, 0) << "level " << c.levelIndex + 1 << ", switch " << c.on;
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
        ASSERT_TRUE(game.TapTemplateTarget());
        EXPECT_TRUE(game.RunUntilLevelEndPopupShows());
    }
}

TEST(SagaMapInTheGame, AFrontOfferAfterTheMapStillTakesItsNoThanks) {
    // The built-in order's level 20 is a fifth level with a front offer: the offer comes once the
    // map has closed, and must still answer the player.
    test::TempDataDirectory dir;
    GameTestWorld game(dir.Path(), [] {
        GameConfig::SetCanShowSagaMap(true);
        engine::PlayerPrefs::SetInt(GameData::LEVELKEY, 19);
    });
    const engine::Ref<SagaMapManager> map = SagaMapManager::Instance();
    ASSERT_TRUE(game.RunUntil([&] { return map && map->IsShown(); }, 1.0));
    engine::Transform* button = map->transform().Find("Container/SagaCanvas/TapToContinue");
    ASSERT_TRUE(game.RunUntil([&] { return button->gameObject().ActiveInHierarchy(); }, 3.0));
    test::TapElement(game, *button);
    ASSERT_TRUE(game.RunUntil([&] { return !map->IsShown(); }, 1.0));
    const engine::Ref<MiniGameManager> level = GameTestWorld::CurrentMiniGame();
    ASSERT_TRUE(level);
    ASSERT_TRUE(game.RunUntil([&] { return test::ShownOffer(*level) != nullptr; }, 3.0)) << "level 20 offers a tool";
    EXPECT_TRUE(test::DeclineShownOffer(game, *level));
}

}  // namespace
}  // namespace game
