/*
 * Builds a main scene of real managers around GameManager and checks how it joins the level flow
 * to the screens. The objects are created inside one wake batch, so GameManager's references are
 * set before anything wakes, and the first level loads when the batch closes. Recording screens
 * note openings and closings in a shared trace or keep the parameters they received. The tests
 * then raise static events or finish the running mini-game, and read the trace, the popup and the
 * level session. Level order and bubble lists have to be configured before Build, because the
 * first level load uses them.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/config/GameConfig.h"
#include "core/data/GameDataManager.h"
#include "core/game/AssetsManager.h"
#include "core/game/GameManager.h"
#include "core/level/LevelManager.h"
#include "core/minigame/MiniGameHostBuilder.h"
#include "core/minigame/MiniGameSystemManager.h"
#include "core/minigame/template/TemplateMiniGameScene.h"
#include "core/tools/RewardedObjectManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/PlayerPrefs.h"
#include "meta/keys/RewardedKeysManager.h"
#include "tests/support/TestWorld.h"
#include "ui/manager/OverlayUI.h"
#include "ui/manager/PanelUI.h"
#include "ui/manager/PopupUI.h"
#include "ui/manager/UIManager.h"
#include "ui/panels/GamePanelUI.h"
#include "ui/popups/LevelEndPopupUI.h"
#include "ui/rateus/RateUsManager.h"
#include "ui/tutorial/TutorialManager.h"

namespace game::test {
namespace {

using Trace = std::vector<std::string>;

// Screens that only record what the switchboard does with them.
class RecordingPanel final : public PanelUI {
protected:
    void OnBeforeOpen(const std::any&) override {}
    void OnAfterOpen(const std::any&) override {}
    void OnBeforeClose() override {}
    void OnAfterClose() override {}
};

class RecordingPopup final : public PopupUI {
public:
    const std::any* expected = nullptr;  // compared with the parameters while they are alive
    // True only for the same object, by address; an equal copy would leave it false.
    bool receivedExpected = false;
    std::any lastCopy;
    int opened = 0;

protected:
    void OnBeforeOpen(const std::any& parameters) override {
        receivedExpected = &parameters == expected;
        // The reference is used only during this call; the copy lets a test unpack the values
        // later.
        lastCopy = parameters;
        ++opened;
    }
    void OnAfterOpen(const std::any&) override {}
    void OnBeforeClose() override {}
    void OnAfterClose() override {}
};

class RecordingOverlay final : public OverlayUI {
public:
    // Shared with the fixture, whose trace member is destroyed before its world; this share keeps
    // the list alive while overlays still exist.
    std::shared_ptr<Trace> trace;
    std::string name;

protected:
    void OnBeforeOpen(const std::any&) override { trace->push_back("open " + name); }
    void OnAfterOpen(const std::any&) override {}
    void OnBeforeClose() override { trace->push_back("close " + name); }
    void OnAfterClose() override {}
};

// A false flag leaves the manager in the scene but does not hand it to GameManager, which is how a
// missing reference is staged.
struct SceneParts {
    bool levelManager = true;
    bool uiManager = true;
};

// A main scene of the real managers with recording screens: the level order Ea, La, both
// played by the template mini-game.
class GameManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::Open(world.DataDir());
        GameConfig::SetLevelOrder({LevelIDs::Ea, LevelIDs::La});
    }

    GameManager& Build(SceneParts parts = {}) {
        // Awake is held back until this object is destroyed, after the return below, when the
        // setters have run. Ending the batch earlier would wake GameManager without its
        // references.
        engine::World::WakeBatch batch;
        auto make = [](const char* name) -> engine::GameObject& { return engine::GameObject::Create(name); };
        auto& assets = make("AssetsManager").AddComponent<AssetsManager>();
        auto& rewarded = make("RewardedObjectManager").AddComponent<RewardedObjectManager>();
        auto& data = make("GameDataManager").AddComponent<GameDataManager>();

        engine::GameObject& uiRoot = make("UIRoot");
        auto& ui = uiRoot.AddComponent<UIManager>();
        engine::GameObject::Create("Panel", &uiRoot.transform()).AddComponent<RecordingPanel>();
        popup = engine::GameObject::Create("Popup", &uiRoot.transform()).AddComponent<RecordingPopup>();
        popup->SetPopupType(PopupTypes::LevelEndPopup);
        for (auto [type, name] :
             {std::pair{OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI, "primary"},
              std::pair{OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI, "secondary"}}) {
            auto& overlay =
                engine::GameObject::Create(name, &uiRoot.transform()).AddComponent<RecordingOverlay>();
            overlay.SetOverlayType(type);
            // Set before the batch closes: the first level can open this overlay at once, and its
            // hook writes through the pointer.
            overlay.trace = trace;
            overlay.name = name;
        }

        auto& host = BuildMiniGameSystem(
            nullptr, {{MiniGameTypes::CarpetGame, MakeTemplateMiniGamePrefab(MiniGameTypes::CarpetGame)},
                      {MiniGameTypes::FanCleaning, MakeTemplateMiniGamePrefab(MiniGameTypes::FanCleaning)}});
        auto& keys = make("RewardedKeysManager").AddComponent<RewardedKeysManager>();
        auto& tutorial = make("TutorialManager").AddComponent<TutorialManager>();
        auto& levels = make("LevelManager").AddComponent<LevelManager>();
        LevelData ea(MiniGameTypes::CarpetGame, 0), la(MiniGameTypes::FanCleaning, 0);
        ea._levelID = LevelIDs::Ea;
        la._levelID = LevelIDs::La;
        levels.SetLevels({ea, la});
        auto& rateUs = make("RateUsManager").AddComponent<RateUsManager>();

        auto& game = make("GameManager").AddComponent<GameManager>();
        game.SetAssetsManager(assets);
        game.SetGameDataManager(data);
        if (parts.levelManager) game.SetLevelManager(levels);
        if (parts.uiManager) game.SetUIManager(ui);
        game.SetMiniGameSystemManager(host);
        game.SetRewardedKeysManager(keys);
        game.SetRateUsManager(rateUs);
        game.SetTutorialManager(tutorial);
        game.SetRewardedObjectManager(rewarded);
        return game;
    }

    void FinishTheMiniGame() {
        // The true comes back as the first value of the popup's parameters. The 0.6 s of frames
        // give the level end time to reach the popup.
        MiniGameSystemManager::CurrentMiniGameManager->FinishMiniGame(true, std::nullopt);
        world.StepSeconds(0.6);
    }

    engine::test::TestWorld world;
    std::shared_ptr<Trace> trace = std::make_shared<Trace>();
    engine::Ref<RecordingPopup> popup;
};

struct BubbleCase {
    const char* name;
    std::vector<std::string> primaryGames, secondaryGames;
    Trace opened;
};

class GameManagerBubbleTest : public GameManagerTest, public ::testing::WithParamInterface<BubbleCase> {};

// The first level is Ea. The cases show that a list containing "E" opens its bubble and one with
// only "L" does not. The level loads inside Build, so the trace is complete when Build returns.
TEST_P(GameManagerBubbleTest, TheLevelOpensTheMoneyBubblesItsGameTypeShowsPrimaryFirst) {
    GameConfig::SetPrimaryMoneyBubbleGames(GetParam().primaryGames);
    GameConfig::SetSecondaryMoneyBubbleGames(GetParam().secondaryGames);
    Build();
    EXPECT_EQ(*trace, GetParam().opened);
}

// "Both" puts "E" second in the secondary list, so a match cannot depend on the first entry.
// "Neither" fills both lists with "L", so its empty trace is not due to empty lists.
INSTANTIATE_TEST_SUITE_P(
    GameTypes, GameManagerBubbleTest,
    ::testing::Values(BubbleCase{"Both", {"E"}, {"L", "E"}, {"open primary", "open secondary"}},
                      BubbleCase{"PrimaryOnly", {"E"}, {"L"}, {"open primary"}},
                      BubbleCase{"SecondaryOnly", {}, {"E"}, {"open secondary"}},
                      BubbleCase{"Neither", {"L"}, {"L"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameManagerTest, ARestartClosesBothBubblesBeforeTheReloadOpensThemAgain) {
    GameConfig::SetPrimaryMoneyBubbleGames({"E"});
    GameConfig::SetSecondaryMoneyBubbleGames({"E"});
    Build();
    // Drops the openings recorded during Build, so that the trace below holds the restart alone.
    // No frame is stepped after the event: closing and reopening happen within Raise.
    trace->clear();

    GamePanelUI::RestartLevelClicked.Raise();

    EXPECT_EQ(*trace, (Trace{"close primary", "close secondary", "open primary", "open secondary"}));
}

TEST_F(GameManagerTest, ACompletionOpensTheLevelEndPopupWithTheVeryCompletionObject) {
    Build();
    const std::any completion(std::vector<std::any>{false, false});
    // The address is set before the event, because the popup compares it while opening.
    popup->expected = &completion;
    LevelManager::LevelSessionCompleted.Raise(completion);

    EXPECT_EQ(UIManager::ActivePopupType(), PopupTypes::LevelEndPopup);
    EXPECT_TRUE(popup->receivedExpected);
}

TEST_F(GameManagerTest, AFinishedLevelShowsThePopupAndNextLevelClickedLoadsTheNextLevel) {
    GameConfig::SetPrimaryMoneyBubbleGames({"E"});
    Build();
    FinishTheMiniGame();

    ASSERT_EQ(popup->opened, 1);
    // The pointer form of any_cast gives null on a wrong type instead of throwing, so the
    // assertion can report it.
    const auto* result = std::any_cast<std::vector<std::any>>(&popup->lastCopy);
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(result->size(), 2u);
    EXPECT_TRUE(std::any_cast<bool>((*result)[0]));
    EXPECT_FALSE(std::any_cast<bool>((*result)[1]));
    EXPECT_EQ(*trace, (Trace{"open primary", "close primary"}));  // the take-down closed the bubble
    // The popup leaves the session on index 0; it moves to 1, which is La in the order Ea, La,
    // when the click event is raised.
    EXPECT_EQ(LevelManager::Session()->CurrentLevelIndex(), 0);

    LevelEndPopupUI::NextLevelClicked.Raise();
    EXPECT_EQ(LevelManager::Session()->CurrentLevelIndex(), 1);
    EXPECT_EQ(LevelManager::Session()->CurrentLevelID(), LevelIDs::La);
}

TEST_F(GameManagerTest, TheStaticAccessorsReadTheWiredManagers) {
    GameManager& game = Build();
    EXPECT_TRUE(GameManager::UIManager());
    EXPECT_TRUE(GameManager::LevelManager());
    EXPECT_TRUE(GameManager::GameDataManager());
    EXPECT_TRUE(GameManager::AssetsManager());
    EXPECT_TRUE(GameManager::MiniGameSystemManager());
    EXPECT_TRUE(GameManager::TutorialManager());
    EXPECT_TRUE(GameManager::RewardedKeysManager());
    EXPECT_TRUE(GameManager::RewardedObjectManager());
    EXPECT_EQ(AssetsManager::_instance, GameManager::AssetsManager());

    // Only the GameManager's object is destroyed here, so the accessors turn empty because they
    // read through a GameManager that is gone.
    engine::Object::DestroyImmediate(game.gameObject());
    EXPECT_FALSE(GameManager::UIManager());
    EXPECT_FALSE(GameManager::LevelManager());
}

TEST_F(GameManagerTest, AMissingManagerIsLoggedAndTheOtherStepsStillRun) {
    // The capture has to start before Build, since the errors are logged during the wake.
    engine::log::LogCapture capture;
    Build({.levelManager = false, .uiManager = false});

    EXPECT_TRUE(capture.Contains(engine::log::Level::Error, "no LevelManager"));
    EXPECT_TRUE(capture.Contains(engine::log::Level::Error, "no UIManager"));
    // These two were wired, and their instances show that the missing references did not end the
    // start-up early.
    EXPECT_TRUE(MiniGameSystemManager::_instance);
    EXPECT_TRUE(AssetsManager::_instance);
    EXPECT_FALSE(LevelManager::Session());

    // The level flow's jobs do nothing instead of failing.
    LevelManager::LevelSessionCompleted.Raise(std::any(std::vector<std::any>{true, false}));
    LevelEndPopupUI::NextLevelClicked.Raise();
    LevelManager::FrontMicroGameFinished.Raise();
    EXPECT_EQ(popup->opened, 0);
    EXPECT_TRUE(trace->empty());
}

}  // namespace
}  // namespace game::test
