/*
 * Starts the whole game scene and checks two orderings: the managers are ready before the first
 * level start is announced, and the level end popup opens before the finished level is banked.
 * Each test subscribes an observer that copies state at the moment of the event, because the same
 * state read afterwards would not show the order. The first observer has to be in place before the
 * scene wakes, so it subscribes in the callback passed to GameTestWorld; the popup comes later, so
 * the second subscribes after construction.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/data/GameData.h"
#include "core/data/GameDataManager.h"
#include "core/game/AssetsManager.h"
#include "core/level/LevelManager.h"
#include "core/minigame/MiniGameSystemManager.h"
#include "core/tools/RewardedObjectManager.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Application.h"
#include "tests/support/game/GameTestWorld.h"
#include "tests/support/game/TemplateStageLevels.h"
#include "ui/manager/UIManager.h"
#include "ui/popups/LevelEndPopupUI.h"
#include "ui/tutorial/TutorialManager.h"

namespace game::test {
namespace {

// What the managers had done when the first level started, seen from a subscriber of the
// level start (which runs inside GameManager's wake).
struct AtFirstStart {
    bool seen = false;
    // The starting values of -1 here and for the score differ from the expected 0 and 77, so a
    // field that was not filled in cannot pass.
    long frame = -1;
    bool toolStoreSeeded = false, timerHostSet = false, uiPanelOpen = false, hostReady = false,
         tutorialReady = false;
    int bankedScore = -1;
};

TEST(GameManagerStartUp, TheFirstLevelStartsInsideTheWakeAfterTheOtherManagersInitialised) {
    TempDataDirectory dir;
    AtFirstStart at;
    GameTestWorld game(dir.Path(), [&at] {
        // Stored before the managers wake, so reading 77 at the level start shows that the saved
        // data was already loaded.
        engine::PlayerPrefs::SetInt(GameData::SCOREKEY, 77);
        LevelManager::LevelSessionStarted.Subscribe(engine::GameObject::Create("Observer"), [&at] {
            // Keeps the first start only; a later one would overwrite the snapshot.
            if (at.seen) return;
            at.seen = true;
            at.frame = static_cast<long>(engine::Engine::Current().GetTime().frameCount);
            at.toolStoreSeeded =
                engine::PlayerPrefs::HasKey(RewardedObjectManager::REWARDED_OBJECT_DATA_FIRST_RUN_INIT);
            at.timerHostSet = static_cast<bool>(AssetsManager::_instance);
            at.bankedScore = GameDataManager::Score();
            at.uiPanelOpen = UIManager::ActivePanelType() == PanelTypes::GamePanel;
            at.hostReady = static_cast<bool>(MiniGameSystemManager::_instance);
            at.tutorialReady = static_cast<bool>(TutorialManager::_instance);
        });
    });

    ASSERT_TRUE(at.seen);
    EXPECT_EQ(at.frame, 0);
    EXPECT_TRUE(at.toolStoreSeeded);
    EXPECT_TRUE(at.timerHostSet);
    EXPECT_EQ(at.bankedScore, 77);
    EXPECT_TRUE(at.uiPanelOpen);
    EXPECT_TRUE(at.hostReady);
    EXPECT_TRUE(at.tutorialReady);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
    EXPECT_TRUE(engine::Input::MultiTouchEnabled());
}

TEST(GameManagerStartUp, ItIsTheFirstSubscriberOfTheCompletionSoThePopupOpensBeforeTheBanking) {
    TempDataDirectory dir;
    GameTestWorld game(dir.Path(), PlayFirstLevelsOnTheTemplateStage);
    // A list instead of one number, so that comparing it with {0} also proves the popup opened
    // exactly once.
    std::vector<int> savedLevelAtPopupOpen;
    LevelEndPopupUI::OnLevelEndPopUpOpen.Subscribe(engine::GameObject::Create("Observer"), [&] {
        savedLevelAtPopupOpen.push_back(GameDataManager::CurrentLevel());
    });

    ASSERT_TRUE(game.TapTemplateTarget());
    ASSERT_TRUE(game.RunUntilLevelEndPopupShows());

    EXPECT_EQ(savedLevelAtPopupOpen, std::vector<int>{0});
    EXPECT_EQ(GameDataManager::CurrentLevel(), 1);
}

}  // namespace
}  // namespace game::test
