// The front offers in the whole game: a fake mini-game template lists both offers, a level whose
// session asks for an offer opens it with the game stopped, and scripted taps through the event
// system press its buttons while a scripted ad layer stands in for the ads. Covers the paid and
// the declined path end to end, the ad layer's refusals and late results, and the rule that
// decides whether an offer opens.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/config/GameConfig.h"
#include "core/game/GameManager.h"
#include "core/minigame/MiniGameSystemManager.h"
#include "core/tools/RewardedObjectManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/game/GameTestWorld.h"
#include "tests/support/game/TemplateStageLevels.h"
#include "tests/ui/offers/ScriptedAds.h"
#include "ui/manager/UIManager.h"
#include "ui/offers/RewardedOfferBuilder.h"
#include "ui/panels/GamePanelUI.h"

namespace game::test {
namespace {

using Vantora::Qarvel::AdResult;
using Type = RewardedPopupBase::RewardedPopupType;

// A mini-game that lists the two offers and records which tool it put in place at each
// HandleRewardedObject and whether play started (after-activation hook).
class OfferingMiniGame final : public MiniGameManager {
public:
    // Static because each restart plays a new instance that the test holds no handle to. Entries
    // therefore add up over all restarts of one test, and the fixture has to clear them between
    // tests.
    static inline std::vector<int> toolsApplied;
    static inline int playsStarted = 0;

    engine::Ref<engine::Camera> MiniGameCamera() const override { return _camera; }
    bool IsMultitouchOn() const override { return false; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return {}; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }
    void SetCamera(engine::Ref<engine::Camera> camera) { _camera = std::move(camera); }

protected:
    void OnJustBeforeMiniGameActivated(int) override {}
    // Stays at 0 while an offer holds the game back, so the tests read it as proof that play
    // really began.
    void OnJustAfterMiniGameActivated() override { ++playsStarted; }
    void OnJustBeforeMiniGameDeActivated() override {}
    void OnJustAfterMiniGameDeActivated() override {}
    void HandleRewardedObject() override {
        // Stores the item selected at the moment of the call. A paid offer gives {0, 2}: item 0
        // before the offer, item 2 after it. A declined one gives {0, 0}.
        toolsApplied.push_back(GameManager::RewardedObjectManager()->GetSelectedItem(GameType()));
    }

private:
    engine::Ref<engine::Camera> _camera;
};

// The builder lambda runs later, when the prefab is instantiated, so it captures the kind by
// value.
engine::Prefab OfferingTemplate(MiniGameTypes kind) {
    return engine::Prefab("OfferingMiniGame", [kind](engine::GameObject& root) {
        auto& game = root.AddComponent<OfferingMiniGame>();
        game.SetGameType(kind);
        auto& camera = engine::GameObject::Create("Camera", &root.transform()).AddComponent<engine::Camera>();
        game.SetCamera(engine::Ref<engine::Camera>(camera));
        RewardedPopupBase& mystery = BuildRewardedOffer(root.transform(), Type::Mystery);
        RewardedPopupBase& regular = BuildRewardedOffer(root.transform(), Type::Sashimi);
        game.SetRewardedPopups(
            {engine::Ref<RewardedPopupBase>(mystery), engine::Ref<RewardedPopupBase>(regular)});
        // Switched off last, once the camera and both offers are in place.
        root.SetActive(false);
    });
}

class FrontOfferTest : public ::testing::Test {
protected:
    // Level 1 asks for the item-pop offer (kind 1), level 2 for the gift box (kind 2).
    FrontOfferTest()
        : game(dir.Path(), [] {
              PlayFirstLevelsOnTheTemplateStage();
              // A session kind is the offer type's value plus one, the same relation the last test
              // computes: Sashimi is 0 and answers to kind 1, Mystery is 1 and answers to kind 2.
              GameConfig::SetFrontMicroGameOrder({1, 2});
          }) {
        // The statics outlive a fixture, so what an earlier test in the same process recorded
        // would otherwise count here.
        OfferingMiniGame::toolsApplied.clear();
        OfferingMiniGame::playsStarted = 0;
        // Read from the game already running, so that the offering template is registered under
        // the very kind the level uses. The running game is not replaced by this; each test calls
        // RestartLevel first to get the offering one.
        kind = GameTestWorld::CurrentMiniGame()->GameType();
        ads = ScriptedAds::Install();
        MiniGameSystemManager::_instance->SetMiniGamePrefabs({{kind, OfferingTemplate(kind)}});
        game.Step(2);
    }

    // The centre of a UI element in screen pixels (overlay canvases: world space is the screen).
    static engine::Vector2 ScreenCentre(const engine::GameObject& element) {
        // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre: (100, 200) and
        // (300, 260) give (200, 230). The const_cast only serves the lookup; the element is not
        // changed.
        const auto corners =
            engine::RectTransform::Require(const_cast<engine::GameObject&>(element)).WorldCorners();
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
    void Tap(const engine::GameObject& element) {
        input.Tap(ScreenCentre(element), 1);
        game.Step(3);
    }
    GamePanelUI& Panel() { return *GameManager::UIManager()->GetPanelUI<GamePanelUI>(PanelTypes::GamePanel); }
    // Restarts the level with the restart button, as the player would; the offering template now
    // plays it.
    void RestartLevel() {
        // The button sits under the "Hideable" group, which an open offer hides. A test must
        // therefore close the offer before it restarts again.
        Tap(Panel().transform().Find("Hideable/RestartGroup/RestartButton")->gameObject());
        ASSERT_TRUE(GameTestWorld::CurrentMiniGame());
    }
    // Searches the current mini-game on every call, because a restart puts another instance in its
    // place, and includes inactive children, because a closed offer is inactive. A missing offer
    // throws, as there is no reference to return; the test framework reports that as a failure.
    RewardedPopupBase& Offer(Type type) {
        for (auto* offer :
             GameTestWorld::CurrentMiniGame()->gameObject().GetComponentsInChildren<RewardedPopupBase>(true))
            if (offer->PopupType() == type) return *offer;
        throw std::logic_error("no offer");
    }
    engine::GameObject& Button(Type type, const char* name) {
        return Offer(type).transform().Find(std::string("Body/") + name)->gameObject();
    }
    bool Interactable(Type type, const char* name) {
        return Button(type, name).GetComponent<engine::Button>()->IsInteractable();
    }
    ItemStatus Tool(int item) { return GameManager::RewardedObjectManager()->GetItemData(kind, item); }
    std::size_t Events(const std::string& name) { return game.AnalyticsEvents(name).size(); }
    // Reduces the level-complete events to those sent for an offer, leaving out the ones whose
    // screen is "Game". Each becomes one string of screen, level number and tag, such as "Sashimi
    // 1 " followed by the tag. The list covers the whole test, so a second showing makes it two
    // entries long.
    std::vector<std::string> OfferClosings() {
        std::vector<std::string> screens;
        for (const auto& event : game.AnalyticsEvents("GD_LevelComplete")) {
            const auto& p = event["parameters"];
            if (p["ScreenName"] != "Game")
                screens.push_back(p["ScreenName"].get<std::string>() + " " +
                                  std::to_string(p["LevelNumber"].get<int>()) + " " +
                                  p["LevelTag"].get<std::string>());
        }
        return screens;
    }
    bool HudShown() { return Panel().transform().Find("Hideable")->gameObject().ActiveSelf(); }
    std::string Tag() { return std::string(ToString(GameTestWorld::Session().CurrentLevelID())); }

    // Must stay above the game: members are built in declaration order, and the game's constructor
    // takes this directory's path. Destruction runs in reverse, so the directory also outlasts the
    // game.
    TempDataDirectory dir;
    GameTestWorld game;
    engine::InputSimulator input;
    std::shared_ptr<ScriptedAds> ads;
    MiniGameTypes kind{};
};

TEST_F(FrontOfferTest, AWatchedAdUnlocksTheBetterToolAndPlayResumes) {
    RestartLevel();
    RewardedPopupBase& offer = Offer(Type::Sashimi);
    ASSERT_TRUE(offer.IsShown());
    EXPECT_FALSE(Offer(Type::Mystery).IsShown());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_FALSE(HudShown());
    EXPECT_EQ(OfferingMiniGame::playsStarted, 0);
    game.StepSeconds(kOfferOpeningSeconds + 0.1);                      // the opening plays in unscaled time
    EXPECT_GT(offer.transform().Find("Body")->LocalScale().x, 0.95f);  // from 0.6

    Tap(Button(Type::Sashimi, "RewardedButton"));
    // The placement is the game kind's name followed by the offer's name. Deliver falls back on
    // this last recorded placement when the test names none.
    ASSERT_EQ(ads->shows, std::vector<std::string>{std::string(ToString(kind)) + "Sashimi"});
    // Declining is locked as soon as the ad is under way, before any result has come in.
    EXPECT_FALSE(Interactable(Type::Sashimi, "NoThanksButton"));
    EXPECT_EQ(Events("UI_Button_Rewarded_ItemPop"), 1u);

    ads->Deliver(AdResult::REWARD);
    // The reward moves the selection: item 0 drops from selected to merely unlocked, item 1 stays
    // locked and item 2 becomes the selected one.
    EXPECT_EQ(Tool(0), ItemStatus::Unlock);
    EXPECT_EQ(Tool(1), ItemStatus::Lock);
    EXPECT_EQ(Tool(2), ItemStatus::Selected);
    EXPECT_TRUE(offer.IsShown()) << "the gift opens first";
    game.StepSeconds(kOfferPaidSeconds + 0.1);

    EXPECT_FALSE(offer.IsShown());
    EXPECT_FALSE(offer.gameObject().ActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(HudShown());
    EXPECT_EQ(OfferingMiniGame::toolsApplied, (std::vector<int>{0, 2}));  // before the offer, after it
    EXPECT_EQ(OfferingMiniGame::playsStarted, 1);
    EXPECT_EQ(OfferClosings(), std::vector<std::string>{"Sashimi 1 " + Tag()});

    // Finished by a direct call, since the offering mini-game has no gameplay of its own that a
    // tap could win.
    GameTestWorld::CurrentMiniGame()->FinishMiniGame(true, std::nullopt);
    EXPECT_TRUE(game.RunUntilLevelEndPopupShows());
}

TEST_F(FrontOfferTest, ADeclinedOfferResumesWithoutTheToolAndAPaidOneIsNeverFollowedByADecline) {
    RestartLevel();
    game.StepSeconds(kOfferOpeningSeconds + 0.1);
    Tap(Button(Type::Sashimi, "NoThanksButton"));
    EXPECT_EQ(Events("UI_Button_ItemPop_NoThanks"), 1u);
    game.StepSeconds(kOfferClosingSeconds + 0.1);
    EXPECT_FALSE(Offer(Type::Sashimi).IsShown());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    // The tool staying locked is also what lets the same offer open again after the next restart.
    EXPECT_EQ(Tool(2), ItemStatus::Lock);
    EXPECT_EQ(OfferingMiniGame::toolsApplied, (std::vector<int>{0, 0}));
    EXPECT_EQ(OfferingMiniGame::playsStarted, 1);
    EXPECT_EQ(OfferClosings(), std::vector<std::string>{"Sashimi 1 " + Tag()});

    // The next showing: a paid ad, then the ad layer's close report during the opening gift.
    RestartLevel();
    game.StepSeconds(kOfferOpeningSeconds + 0.1);
    Tap(Button(Type::Sashimi, "RewardedButton"));
    ads->Deliver(AdResult::REWARD);
    // Arrives after the reward, while the offer is still showing its gift. If it were handled like
    // an early close, it would make the decline button usable again.
    ads->Deliver(AdResult::CLOSE);
    EXPECT_FALSE(Interactable(Type::Sashimi, "NoThanksButton"));
    // Pressed on purpose while disabled. The count of 1 checked below is the decline from the
    // first showing.
    Tap(Button(Type::Sashimi, "NoThanksButton"));
    game.StepSeconds(kOfferPaidSeconds + 0.1);
    EXPECT_EQ(Events("UI_Button_ItemPop_NoThanks"), 1u) << "no decline after the reward";
    EXPECT_EQ(Tool(2), ItemStatus::Selected);
    // One closing for each showing: the declined one and the paid one.
    EXPECT_EQ(OfferClosings().size(), 2u);
    EXPECT_EQ(OfferingMiniGame::playsStarted, 2);
}

TEST_F(FrontOfferTest, WithoutAVideoOrAPayingResultTheOfferStaysUsableWithTheGameStopped) {
    RestartLevel();
    game.StepSeconds(kOfferOpeningSeconds + 0.1);
    struct Case {
        const char* name;
        // Each question takes one answer from the front. With {true, false} the video seems loaded
        // at first but is gone at the second question, so the scripted layer records no show. Once
        // the script is used up, the layer's own flag answers, which is true by default.
        std::deque<bool> loaded;         // answers to "is a video loaded"
        std::optional<AdResult> result;  // delivered after the press
        bool otherPlacement;
    };
    const Case cases[] = {
        {"no video", {false}, std::nullopt, false},
        {"the show is refused", {true, false}, std::nullopt, false},
        {"closed early", {true, true}, AdResult::CLOSE, false},
        {"failed", {true, true}, AdResult::ERROR, false},
        {"paid for another placement", {true, true}, AdResult::REWARD, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the whole script, so answers a previous case left unused cannot leak into this
        // one.
        ads->answers = c.loaded;
        Tap(Button(Type::Sashimi, "RewardedButton"));
        // An empty placement means that of the last show. The named one matches no offer, so its
        // reward must unlock nothing.
        if (c.result) ads->Deliver(*c.result, c.otherPlacement ? "MoneyBubbleElsewhere" : "");
        game.Step(2);
        EXPECT_TRUE(Offer(Type::Sashimi).IsShown());
        EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
        // The cases share one showing, so the button has to recover each time for the next case to
        // press it.
        EXPECT_TRUE(Interactable(Type::Sashimi, "RewardedButton"));
        EXPECT_TRUE(Interactable(Type::Sashimi, "NoThanksButton"));
        EXPECT_EQ(Tool(2), ItemStatus::Lock);
    }
    // The first two cases record nothing; the three with {true, true} record one show each.
    EXPECT_EQ(ads->shows.size(), 3u) << "only the loaded ones were shown";
    Tap(Button(Type::Sashimi, "NoThanksButton"));
    game.StepSeconds(kOfferClosingSeconds + 0.1);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(OfferingMiniGame::playsStarted, 1);
}

TEST_F(FrontOfferTest, AnOfferOpensOnlyForItsSessionKindWhileTheBestToolIsLocked) {
    RewardedObjectManager& store = *GameManager::RewardedObjectManager();
    // Four session kinds, two offers and three tool states make 24 combinations. Only two expect
    // an opening: kind 1 with Sashimi and kind 2 with Mystery, both with the tool locked.
    for (int sessionKind : {-1, 0, 1, 2}) {
        GameConfig::SetFrontMicroGameOrder({sessionKind});
        RestartLevel();  // a fresh session reads the order again; offers that accept show
        // Kinds 1 and 2 open an offer on the restart. It is closed here so that the checks start
        // with none showing and the next round can reach the restart button.
        for (auto* offer :
             GameTestWorld::CurrentMiniGame()->gameObject().GetComponentsInChildren<RewardedPopupBase>(true))
            if (offer->IsShown()) offer->HidePopup();
        for (Type type : {Type::Sashimi, Type::Mystery}) {
            for (ItemStatus tool : {ItemStatus::Lock, ItemStatus::Unlock, ItemStatus::Selected}) {
                store.SetItemData(kind, 2, tool);
                // For Mystery, value 1, only session kind 2 fits; with the tool already unlocked
                // or selected the answer is still no.
                const bool expected = sessionKind == static_cast<int>(type) + 1 && tool == ItemStatus::Lock;
                EXPECT_EQ(Offer(type).CheckFrontMicroGameCanBeOpened(kind), expected)
                    << "session kind " << sessionKind << ", " << RewardedPopupBase::ToString(type)
                    << ", tool " << static_cast<int>(tool);
                // These offers refuse the end-of-game slot in every combination, even where the
                // front check accepts.
                EXPECT_FALSE(Offer(type).CheckEndMicroGameCanBeOpened(kind));
            }
        }
        // The inner loop ends with the tool selected, which would keep the next round's offer from
        // opening at its restart.
        store.SetItemData(kind, 2, ItemStatus::Lock);
    }
}

}  // namespace
}  // namespace game::test
