#include "meta/keys/RewardedKeysManager.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/config/GameConfig.h"
#include "core/config/LevelData.h"
#include "core/config/LevelIDs.h"
#include "core/data/GameDataManager.h"
#include "core/game/AssetsManager.h"
#include "core/game/GameManager.h"
#include "core/level/LevelManager.h"
#include "core/minigame/MiniGameManager.h"
#include "core/minigame/MiniGameSystemManager.h"
#include "core/tools/RewardedObjectManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/LogCapture.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "meta/chestroom/BaseChestBehaviour.h"
#include "meta/chestroom/ChestRoomBuilder.h"
#include "tests/support/TestWorld.h"
#include "ui/UIRootBuilder.h"
#include "ui/manager/OverlayTypes.h"
#include "ui/manager/UIManager.h"
#include "ui/overlays/Floating3DRewardedKeyBubbleUIElement.h"
#include "ui/rateus/RateUsManager.h"
#include "ui/tutorial/TutorialManager.h"

namespace game {
namespace {

// The storage key under which KeyScene plants the number of keys held. It has to match the one the
// player data reads, or a scene asked for two held keys would start without them and the third-key
// tests would not reach the chest room.
constexpr const char* kKeyCountKey = "__REWARDEDKEYKEY__";
constexpr OverlayTypes kKeyBalloonOverlay = OverlayTypes::Floating3DRewardedKeyOverlayUI;

// A mini-game that does nothing; only its key-collection flag matters here.
class FakeMiniGame final : public MiniGameManager {
public:
    // Read through the virtual getter at each call, so KeyScene can set it after the component has
    // been created.
    bool ownKeyCollection = false;

    // Real components rather than empty references, because the chest room switches the camera's
    // object and the canvas off while it is open and back on when it closes.
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Canvas> canvas;

    engine::Ref<engine::Camera> MiniGameCamera() const override { return camera; }
    bool IsMultitouchOn() const override { return false; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return canvas; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnKeyCollectionImplementation() const override { return ownKeyCollection; }
    bool HasOwnRestartSystem() const override { return false; }

protected:
    void OnJustBeforeMiniGameActivated(int) override {}
    void OnJustAfterMiniGameActivated() override {}
    void OnJustBeforeMiniGameDeActivated() override {}
    void OnJustAfterMiniGameDeActivated() override {}
};

// The keys manager with a key balloon that pops as the real one does: once, raising the
// balloon's Popped with itself, until it is reset.
class KeysManagerWithBalloon final : public RewardedKeysManager {
public:
    // Must be set before the first pop, which dereferences it; KeyScene does so right after
    // building the balloon.
    engine::Ref<Floating3DRewardedKeyBubbleUIElement> balloon;
    // Nothing in this class sets it back to false, so one scene allows one pop. A test sets it to
    // true by hand to stand for a balloon the player tapped earlier, in which case pops stays 0.
    bool balloonPopped = false;
    int pops = 0;

protected:
    // Returns true just when this call popped the balloon. The flag is set before the event is
    // raised, so a Popped handler that asks for another pop gets false instead of a second key.
    // The handlers run inside Raise, which means the key is already counted when this returns.
    bool PopKeyBalloonIfNotPopped() override {
        if (balloonPopped) return false;
        balloonPopped = true;
        ++pops;
        Floating3DRewardedKeyBubbleUIElement::Popped.Raise(*balloon);
        return true;
    }
};

// The starting state of a KeyScene. The defaults give a key level with a running mini-game, no key
// held and none collected, so a test names just what differs. Designated initialisers must follow
// the declaration order here: keysHeld before collectedOnThisLevel, for instance.
struct Level {
    bool usesKeys = true;
    int keysHeld = 0;
    int collectedOnThisLevel = 0;  // the stored level count
    bool ownKeyCollection = false;
    bool miniGameRunning = true;
    bool keySlotsSwitch = false;  // GameConfig::CanShowKeySlotsOverlay
};

// The main scene's managers that the key flow talks to (player data, screens, level manager,
// keys manager), started by a GameManager on one level "Aa" whose game type "A" carries a key
// when `usesKeys`; and, unless told otherwise, a running mini-game. One per world.
class KeyScene {
public:
    // Builds the scene in a fixed order: stored values and configuration first, then the screens
    // and managers, then the GameManager that starts them, and last the mini-game and the pop
    // counter.
    explicit KeyScene(const Level& level = {}) {
        engine::PlayerPrefs::Open(world.DataDir());
        engine::PlayerPrefs::SetInt(kKeyCountKey, level.keysHeld);
        // Stored separately from the keys held: 1 means this level's key has been collected, which
        // keeps the flow from offering it again after a restart.
        engine::PlayerPrefs::SetInt(RewardedKeysManager::THISLEVELCOLLECTEDKEYCOUNT,
                                    level.collectedOnThisLevel);
        GameConfig::SetLevelOrder({LevelIDs::Aa});
        // Key levels are chosen by game type, so listing "A" covers level "Aa"; an empty list
        // makes it a level without a key.
        GameConfig::SetKeyUsingGames(level.usesKeys ? std::vector<std::string>{"A"}
                                                    : std::vector<std::string>{});
        GameConfig::SetCanShowKeySlotsOverlay(level.keySlotsSwitch);

        ui = &BuildUIRoot();
        auto& managers = engine::GameObject::Create("Managers");
        auto& data = managers.AddComponent<GameDataManager>();
        auto& levels = managers.AddComponent<LevelManager>();
        LevelData levelData;
        levelData._levelID = LevelIDs::Aa;
        levels.SetLevels({levelData});
        keys = &managers.AddComponent<KeysManagerWithBalloon>();

        auto& balloonObject = engine::GameObject::Create("KeyBalloon");
        auto& balloon = balloonObject.AddComponent<Floating3DRewardedKeyBubbleUIElement>();
        // A child of the balloon standing for its key model, kept so that a test can see it being
        // hidden when the balloon pops.
        keyObject = &engine::GameObject::Create("Key", &balloonObject.transform());
        balloon.SetKeyObject(*keyObject);
        keys->balloon = balloon;
        room = &BuildChestRoom();
        keys->SetChestRoom(engine::Ref<ChestOpeningMetaMiniGameManager>(*room));

        auto& gameObject = engine::GameObject::Create("GameManager");
        // Kept inactive while the component is added and its managers are handed over. Were the
        // object active, the GameManager would wake on being added, before it had any of them.
        gameObject.SetActive(false);
        auto& game = gameObject.AddComponent<GameManager>();
        game.SetGameDataManager(data);
        game.SetUIManager(*ui);
        game.SetLevelManager(levels);
        game.SetRewardedKeysManager(*keys);
        game.SetRewardedObjectManager(managers.AddComponent<RewardedObjectManager>());
        game.SetAssetsManager(managers.AddComponent<AssetsManager>());
        game.SetTutorialManager(managers.AddComponent<TutorialManager>());
        game.SetRateUsManager(managers.AddComponent<RateUsManager>());
        gameObject.SetActive(true);  // wakes: the managers initialise and level "Aa" loads

        if (level.miniGameRunning) {
            // Created after the GameManager has woken and loaded the level, so the fake is the
            // current mini-game when the test body starts. Without this block miniGame stays null,
            // and a test with miniGameRunning false must not use it.
            miniGame = &engine::GameObject::Create("MiniGame").AddComponent<FakeMiniGame>();
            miniGame->ownKeyCollection = level.ownKeyCollection;
            auto& camera = engine::GameObject::Create("MiniGameCamera", &miniGame->transform());
            miniGame->camera = engine::Ref<engine::Camera>(camera.AddComponent<engine::Camera>());
            auto& canvas = engine::GameObject::Create("MiniGameCanvas", &miniGame->transform());
            miniGame->canvas = engine::Ref<engine::Canvas>(canvas.AddComponent<engine::Canvas>());
            MiniGameSystemManager::CurrentMiniGameManager = *miniGame;
        }
        // Subscribed last, so that bubblePops counts what the test causes and not what happens
        // during setup. The handler captures this, so a KeyScene has to stay where it was
        // constructed.
        _bubblePopped = RewardedKeysManager::BubblePopped.Subscribe([this] { ++bubblePops; });
    }

    // The fallback of -1 tells a missing entry apart from a stored 0, which is the value a
    // completed level must leave behind.
    static int StoredLevelCount() {
        return engine::PlayerPrefs::GetInt(RewardedKeysManager::THISLEVELCOLLECTEDKEYCOUNT, -1);
    }
    bool KeyBalloonOverlayOpen() const { return ui->IsOverlayOpen(kKeyBalloonOverlay); }
    // Plays the room's opening to its end (0.5 s of unscaled time).
    void LetTheRoomOpen() { world.StepSeconds(0.6); }
    // The player leaves the room; the level is back 0.5 s later.
    void LeaveTheRoom() {
        room->OnNoThanksClicked();
        world.StepSeconds(0.6);
    }

    // Declared before the other members and therefore destroyed after them: the subscription below
    // ends while the world still exists. The raw pointers that follow refer to objects living in
    // this world and are valid no longer than it is.
    engine::test::TestWorld world;
    UIManager* ui = nullptr;
    KeysManagerWithBalloon* keys = nullptr;
    ChestOpeningMetaMiniGameManager* room = nullptr;
    FakeMiniGame* miniGame = nullptr;
    engine::GameObject* keyObject = nullptr;
    int bubblePops = 0;

private:
    engine::Subscription _bubblePopped;
};

// Covers the paths on which the action has nothing to wait for, either because no balloon key is
// due or because the popped key makes one or two, short of the three that open the chest room.
TEST(RewardedKeysManager, CheckKeysAndDoRunsTheActionOnceAtOnceWhenTheLevelEndNeedNotWait) {
    struct Case {
        const char* name;
        Level level;
        bool pops;  // whether the key balloon is popped for the player
    };
    // The stored level count decides before the keys held do: with two held and this level's key
    // collected, no third key is popped and no room opens. Without a running mini-game nothing
    // claims its own key collection, so the balloon key is still popped.
    const Case cases[] = {
        {"level without a key", {.usesKeys = false}, false},
        {"mini-game collects its own key", {.ownKeyCollection = true}, false},
        {"this level's key already collected", {.collectedOnThisLevel = 1}, false},
        {"two keys held, this level's key collected", {.keysHeld = 2, .collectedOnThisLevel = 1}, false},
        {"first key popped at the end", {.keysHeld = 0}, true},
        {"second key popped at the end", {.keysHeld = 1}, true},
        {"key level without a running mini-game", {.miniGameRunning = false}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyScene scene(c.level);
        int runs = 0;
        RewardedKeysManager::CheckKeysAndDo([&runs] { ++runs; });
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(scene.keys->pops, c.pops ? 1 : 0);
        EXPECT_EQ(scene.bubblePops, c.pops ? 1 : 0);  // a popped key is sent to the slots
        // Two seconds outlast the one-second delay that follows a closed room. Stepping, raising
        // the close by hand and stepping again would expose an action that had also been left
        // waiting.
        scene.world.StepSeconds(2.0);
        RewardedKeysManager::RewardedGameClosed.Raise();
        scene.world.StepSeconds(2.0);
        EXPECT_EQ(runs, 1);
    }
}

// The level still counts as uncollected, but the balloon refuses to pop, so the count stays at two
// and no room opens. The action must then run at once, since no close would ever come to release
// it.
TEST(RewardedKeysManager, CheckKeysAndDoWithTwoKeysHeldAndABalloonTappedBeforeGoesOnAtOnce) {
    KeyScene scene({.keysHeld = 2});
    scene.keys->balloonPopped = true;                                               // tapped during the level
    // Taken after the scene is built, because the overlays listen to this event too; comparing
    // with zero would count their handlers as leftovers.
    const std::size_t listeners = RewardedKeysManager::RewardedGameClosed.Count();  // the overlays'
    int runs = 0;
    RewardedKeysManager::CheckKeysAndDo([&runs] { ++runs; });
    EXPECT_EQ(runs, 1);
    RewardedKeysManager::RewardedGameClosed.Raise();
    scene.world.StepSeconds(2.0);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(RewardedKeysManager::RewardedGameClosed.Count(), listeners);  // no handler left waiting
}

TEST(RewardedKeysManager, TheThirdKeyPoppedAtTheEndWaitsForTheChestRoomToCloseThenOneSecond) {
    KeyScene scene({.keysHeld = 2});
    int runs = 0;
    RewardedKeysManager::CheckKeysAndDo([&runs] { ++runs; });
    EXPECT_EQ(scene.keys->pops, 1);
    EXPECT_EQ(scene.keys->RoomState(), RewardedKeysManager::ChestRoomState::Opening);  // the third key
    // Far longer than the opening and the one-second delay together: the wait depends on the room
    // being closed, not on time passing.
    scene.world.StepSeconds(5.0);
    EXPECT_EQ(runs, 0);

    scene.LeaveTheRoom();
    EXPECT_TRUE(scene.keys->RoomState() == RewardedKeysManager::ChestRoomState::Idle);
    // The room closes 0.5 s into the 0.6 s of LeaveTheRoom, so 0.1 s of the delay is already used.
    // This step brings it to 0.9 s, still short of one second, and the next 0.3 s to 1.2 s.
    scene.world.StepSeconds(0.8);
    EXPECT_EQ(runs, 0);
    scene.world.StepSeconds(0.3);
    EXPECT_EQ(runs, 1);

    RewardedKeysManager::RewardedGameClosed.Raise();  // a later chest room does not run it again
    scene.world.StepSeconds(2.0);
    EXPECT_EQ(runs, 1);
}

TEST(RewardedKeysManager, ASceneThatEndsWhileTheLevelEndWaitsRunsNothingAndLeavesNothingBehind) {
    // Declared outside the inner scope because the waiting action holds a reference to it and the
    // checks read it after the scene has gone.
    int runs = 0;
    {
        KeyScene scene({.keysHeld = 2});
        RewardedKeysManager::CheckKeysAndDo([&runs] { ++runs; });
        scene.world.StepSeconds(1.0);
    }
    // A fresh world gives the static event and the clock something to run in, so a handler or
    // timer surviving the first scene would show up as a run.
    engine::test::TestWorld next;
    RewardedKeysManager::RewardedGameClosed.Raise();
    next.StepSeconds(2.0);
    EXPECT_EQ(runs, 0);
}

// CheckKeysAndDo is static and can be called where no keys manager exists; the caller's action
// must not be lost then.
TEST(RewardedKeysManager, CheckKeysAndDoWithoutAKeysManagerRunsTheActionAtOnce) {
    engine::test::TestWorld world;
    int runs = 0;
    RewardedKeysManager::CheckKeysAndDo([&runs] { ++runs; });
    EXPECT_EQ(runs, 1);
    RewardedKeysManager::CheckKeysAndDo({});  // an empty action is allowed
}

// The third key makes the empty action take the waiting path. The close is raised by hand, and two
// seconds carry the wait past its delay, to the point where the action would be run.
TEST(RewardedKeysManager, AnEmptyActionMayWaitForTheChestRoomToo) {
    KeyScene scene({.keysHeld = 2});
    RewardedKeysManager::CheckKeysAndDo({});
    RewardedKeysManager::RewardedGameClosed.Raise();
    scene.world.StepSeconds(2.0);
    EXPECT_EQ(scene.keys->pops, 1);
}

// Starts with one key, so the new total is two. With two held, the third key would set the count
// back to 0 and hide the increase.
TEST(RewardedKeysManager, APoppedBalloonSendsItsKeyToTheSlotsAndMarksTheLevelCollected) {
    KeyScene scene({.keysHeld = 1});
    ASSERT_TRUE(scene.keyObject->ActiveSelf());
    Floating3DRewardedKeyBubbleUIElement::Popped.Raise(*scene.keys->balloon);
    EXPECT_FALSE(scene.keyObject->ActiveSelf());  // the balloon's key model is hidden
    EXPECT_EQ(scene.bubblePops, 1);
    EXPECT_EQ(GameDataManager::KeyCount(), 2);
    EXPECT_EQ(KeyScene::StoredLevelCount(), 1);
    EXPECT_TRUE(scene.keys->IsThisLevelCollected());
}

TEST(RewardedKeysManager, AnInGameKeyIsSentToTheSlotsLikeABalloonKey) {
    KeyScene scene({.ownKeyCollection = true});
    // The fake mini-game does not collect anything itself; raising the event stands for the key
    // found during play. The pops count stays 0 below because no balloon takes part.
    MiniGameSystemManager::MiniGameInGameKeyCollected.Raise(engine::Vector3{100, 200, 0},
                                                            engine::Quaternion::identity);
    EXPECT_EQ(scene.bubblePops, 1);
    EXPECT_EQ(GameDataManager::KeyCount(), 1);
    EXPECT_EQ(KeyScene::StoredLevelCount(), 1);
    EXPECT_EQ(scene.keys->pops, 0);
}

// Closing happens at once when the session starts, while opening waits for a fixed step.
TEST(RewardedKeysManager, LevelStartOpensTheKeyBalloonOneFixedStepLaterOnlyOnALevelWithAKeyToCollect) {
    struct Case {
        const char* name;
        Level level;
        bool opens;
    };
    const Case cases[] = {
        {"key level", {}, true},
        {"level without a key", {.usesKeys = false}, false},
        {"mini-game collects its own key", {.ownKeyCollection = true}, false},
        {"key collected before a restart", {.collectedOnThisLevel = 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyScene scene(c.level);
        // Opening it first gives the closing something to do; otherwise the check right after the
        // start would pass even if nothing had been closed.
        if (!c.opens) scene.ui->OpenOverlay(kKeyBalloonOverlay);  // closed even when it was open
        LevelManager::LevelSessionStarted.Raise();
        EXPECT_FALSE(scene.KeyBalloonOverlayOpen());
        // A frame of 0.75 fixed steps is too short to run one. The following 0.5 brings the total
        // to 1.25, which crosses the boundary once.
        scene.world.Step(1, engine::Time::FixedDeltaTime() * 0.75);
        EXPECT_FALSE(scene.KeyBalloonOverlayOpen());  // not before one fixed step
        scene.world.Step(1, engine::Time::FixedDeltaTime() * 0.5);
        EXPECT_EQ(scene.KeyBalloonOverlayOpen(), c.opens);
    }
}

// Starts from a level whose key is collected and checks that completion clears the level's mark
// but leaves the total alone, so the next level can offer a key again.
TEST(RewardedKeysManager, ACompletedLevelForgetsItsCollectedKey) {
    KeyScene scene({.keysHeld = 1, .collectedOnThisLevel = 1});
    LevelManager::LevelSessionCompleted.Raise(std::any(std::vector<std::any>{false, false}));
    EXPECT_EQ(KeyScene::StoredLevelCount(), 0);
    EXPECT_FALSE(scene.keys->IsThisLevelCollected());
    EXPECT_EQ(GameDataManager::KeyCount(), 1);  // the keys held stay
}

// No time is stepped here, as reopening takes effect within the call. Without a running mini-game
// the balloon stays closed, unlike in CheckKeysAndDo, which still pops the key in that state.
TEST(RewardedKeysManager, ReopenKeyLayerReopensTheBalloonOnlyWhileThisLevelsKeyIsToBeCollected) {
    struct Case {
        const char* name;
        Level level;
        bool opens;
    };
    const Case cases[] = {
        {"key level", {}, true},
        {"level without a key", {.usesKeys = false}, false},
        {"no mini-game running", {.miniGameRunning = false}, false},
        {"mini-game collects its own key", {.ownKeyCollection = true}, false},
        {"key collected", {.collectedOnThisLevel = 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyScene scene(c.level);
        scene.keys->ReopenKeyLayer();
        EXPECT_EQ(scene.KeyBalloonOverlayOpen(), c.opens);
    }
}

// The last argument picks the sum: true adds to the main score, 120 + 30 = 150, and false to the
// secondary one, 80. The 1000 has its middle argument set and enters neither.
TEST(RewardedKeysManager, ChestMoneySumsCountKeyOpenedChestsOnlyAndKeepGrowing) {
    KeyScene scene;
    BaseChestBehaviour::ChestOpened.Raise(120, false, true);
    BaseChestBehaviour::ChestOpened.Raise(80, false, false);
    BaseChestBehaviour::ChestOpened.Raise(1000, true, true);  // through a rewarded video
    BaseChestBehaviour::ChestOpened.Raise(30, false, true);
    EXPECT_EQ(RewardedKeysManager::SessionScoreOnlyNonRewarded(), 150);
    EXPECT_EQ(RewardedKeysManager::SessionSecondaryScoreOnlyNonRewarded(), 80);
}

TEST(RewardedKeysManager, TheThirdKeyOpensTheChestRoomOverTheFrozenLevelAndItsEndBringsTheLevelBack) {
    KeyScene scene({.keysHeld = 2});
    std::vector<std::string> events;
    // Declared after the list the handlers write to, so the subscriptions are destroyed before it.
    std::vector<engine::Subscription> tokens;
    tokens.push_back(
        RewardedKeysManager::RewardedGameOpening.Subscribe([&] { events.push_back("opening"); }));
    tokens.push_back(RewardedKeysManager::RewardedGameOpened.Subscribe([&] { events.push_back("opened"); }));
    tokens.push_back(RewardedKeysManager::ChestMiniGameOpening.Subscribe(
        [&](const engine::Ref<ChestOpeningMetaMiniGameManager>& room) {
            events.push_back(room.Get() == scene.room ? "room" : "another room");
        }));
    tokens.push_back(RewardedKeysManager::RewardedGameClosed.Subscribe([&] { events.push_back("closed"); }));
    engine::GameObject& camera = scene.miniGame->camera->gameObject();

    Floating3DRewardedKeyBubbleUIElement::Popped.Raise(*scene.keys->balloon);
    EXPECT_EQ(GameDataManager::KeyCount(), 0);   // back to 0 before the room shows
    EXPECT_EQ(KeyScene::StoredLevelCount(), 1);  // and the level is marked collected
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(events, std::vector<std::string>{"opening"});
    // The freeze is immediate, but the level's camera stays on until the room appears: 0.4 s is
    // before the 0.5 s mark, and 0.2 s more passes it.
    scene.world.StepSeconds(0.4);
    EXPECT_FALSE(scene.room->gameObject().ActiveSelf());
    EXPECT_TRUE(camera.ActiveSelf());
    scene.world.StepSeconds(0.2);  // 0.5 s of unscaled time, the game frozen
    EXPECT_EQ(events, (std::vector<std::string>{"opening", "opened", "room"}));
    EXPECT_TRUE(scene.room->gameObject().ActiveSelf());
    EXPECT_EQ(RewardedKeysManager::ChestOpeningMetaMiniGameManager().Get(), scene.room);
    EXPECT_FALSE(camera.ActiveSelf());
    EXPECT_FALSE(scene.miniGame->canvas->Enabled());

    scene.room->OnNoThanksClicked();
    // Time has to run again before the closing delay, which counts game time and would not advance
    // at a time scale of 0.
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    scene.world.StepSeconds(0.4);
    EXPECT_TRUE(scene.room->gameObject().ActiveSelf());
    scene.world.StepSeconds(0.2);  // 0.5 s of game time
    EXPECT_EQ(events, (std::vector<std::string>{"opening", "opened", "room", "closed"}));
    EXPECT_FALSE(scene.room->gameObject().ActiveSelf());
    EXPECT_TRUE(camera.ActiveSelf());
    EXPECT_TRUE(scene.miniGame->canvas->Enabled());

    scene.room->ChestGameFinished.Raise();  // a finish with the room closed does nothing
    scene.world.StepSeconds(1.0);
    EXPECT_EQ(events.size(), 4u);
}

// A mini-game that collects its own key normally lets the action run at once. Here its key was the
// third, so the room is already opening when the level ends, and that state alone has to hold the
// action back.
TEST(RewardedKeysManager, AThirdKeyFromAMiniGameWithItsOwnKeysHoldsItsLevelEndUntilTheRoomHasClosed) {
    KeyScene scene({.keysHeld = 2, .ownKeyCollection = true});
    MiniGameSystemManager::MiniGameInGameKeyCollected.Raise(engine::Vector3{100, 200, 0},
                                                            engine::Quaternion::identity);
    int runs = 0;
    RewardedKeysManager::CheckKeysAndDo([&runs] { ++runs; });  // the mini-game ends at once
    scene.LetTheRoomOpen();
    EXPECT_EQ(runs, 0);
    scene.LeaveTheRoom();
    EXPECT_EQ(runs, 0);
    // The room closed 0.5 s into the 0.6 s of leaving, so the delay ends at 1.5 s; 0.6 + 1.1 = 1.7
    // s is past it.
    scene.world.StepSeconds(1.1);
    EXPECT_EQ(runs, 1);
}

TEST(RewardedKeysManager, ThreeKeysWithoutAChestRoomAreLoggedAndTheLevelGoesOn) {
    KeyScene scene({.keysHeld = 2});
    // Clears the room KeyScene has set, so the third key finds nothing to open.
    scene.keys->SetChestRoom({});
    engine::log::LogCapture log;
    int runs = 0;
    RewardedKeysManager::CheckKeysAndDo([&runs] { ++runs; });
    EXPECT_TRUE(log.Contains(engine::log::Level::Error, "no chest room"));
    EXPECT_EQ(runs, 1);
    // The level must not stay frozen, because no closing room would come to restore the time
    // scale.
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

// The switch is set before the managers wake, so each value needs its own scene.
TEST(RewardedKeysManager, TheKeySlotsOpenAtStartOnlyWhenTheRemoteSwitchIsOn) {
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        KeyScene scene({.keySlotsSwitch = on});
        scene.world.Step(2);
        EXPECT_EQ(scene.ui->IsOverlayOpen(OverlayTypes::KeySlotsRect3DOverlayUI), on);
    }
}

}  // namespace
}  // namespace game
