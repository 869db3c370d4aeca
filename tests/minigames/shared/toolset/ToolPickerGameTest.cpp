// The tool picker in the whole game, on a small mini-game that owns one (PickerMiniGame.h): the
// stored statuses drawn on the strip and shown as pieces, taps on the strip's buttons through the
// input and event systems, purchases and rewards stored at once and never charged twice, the
// levels and kinds without a strip, and the finish that strips the buttons' actions.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/config/GameConfig.h"
#include "core/config/LevelIDs.h"
#include "core/data/GameData.h"
#include "core/data/GameDataManager.h"
#include "core/game/GameManager.h"
#include "core/level/LevelManager.h"
#include "core/tools/RewardedObjectManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/ads/AdResult.h"
#include "tests/minigames/shared/toolset/PickerMiniGame.h"
#include "tests/support/game/GameTestWorld.h"
#include "tests/support/game/StoredTools.h"
#include "tests/ui/offers/ScriptedAds.h"
#include "ui/manager/UIManager.h"

namespace game {
namespace {

using test::GameTestWorld;
using test::PickerMiniGame;
using test::ScriptedAds;
using test::TempDataDirectory;
using Vantora::Qarvel::AdResult;
using Action = ToolSetUi::ButtonAction;
using Statuses = std::array<ItemStatus, 3>;
using Shown = std::array<bool, 3>;

// Short names keep the tables readable: {U, S, L} means variant 0 is owned, variant 1 is in use
// and variant 2 is still locked.
constexpr auto S = ItemStatus::Selected;
constexpr auto U = ItemStatus::Unlock;
constexpr auto L = ItemStatus::Lock;
constexpr MiniGameTypes kKind = MiniGameTypes::TyreCleaning;  // code "G", has the tool picker
// The name the picker's video request must carry: the kind's name followed by the button's, so a
// reward for another kind can be told apart.
constexpr const char* kPlacement = "TyreCleaningUI_Button_Rewarded_ToolBox_Get";

// What a world finds in its store when it starts. The defaults describe a player with no money who
// has only the free variant.
struct Start {
    std::vector<LevelIDs> order{LevelIDs::Ga, LevelIDs::Gb};
    // Index 1 is the second level, Gb. The first level shows no strip, so 0 would leave most tests
    // nothing to tap.
    int levelIndex = 1;
    int money = 0;
    Statuses stored{S, L, L};
    bool doNotChangeTools = false;
};

class ToolPickerGameTest : public ::testing::Test {
protected:
    void Play(const Start& start) {
        // The kind follows from the first level of the order and decides which store keys are
        // seeded. An order of yet another kind needs its own branch here and its own registration
        // below.
        const MiniGameTypes kind = start.order.front() == LevelIDs::Ha ? MiniGameTypes::LitterBox : kKind;
        order = start.order;
        game.reset();  // one world at a time; each start on a fresh data directory
        // Assigning dir removes the previous directory, which is why the world that was using it
        // has already been reset.
        dir = std::make_unique<TempDataDirectory>();
        // This set-up has to put everything in place before the first level loads: the registered
        // kinds, the level order, the stored values, and the switch that is read when the template
        // is built.
        game = std::make_unique<GameTestWorld>(dir->Path(), [start, kind] {
            test::UsePickerMiniGame<kKind>();
            test::UsePickerMiniGame<MiniGameTypes::LitterBox>();
            GameConfig::SetLevelOrder(start.order);
            engine::PlayerPrefs::SetInt(GameData::LEVELKEY, start.levelIndex);
            engine::PlayerPrefs::SetInt(GameData::SCOREKEY, start.money);
            test::SeedStoredTools(kind, start.stored);
            PickerMiniGame::DoNotChangeTools = start.doNotChangeTools;
        });
        ads = ScriptedAds::Install();
        game->Step(2);
    }
    // The same data directory again, as after the application was closed.
    void PlayAgain() {
        game.reset();
        // Registers the mini-game and the level order again but seeds nothing, so level, money and
        // statuses can only come from what the previous world stored. Only kKind is registered, so
        // this suits starts on the G levels.
        game = std::make_unique<GameTestWorld>(dir->Path(), [order = order] {
            test::UsePickerMiniGame<kKind>();
            GameConfig::SetLevelOrder(order);
        });
        game->Step(2);
    }

    PickerMiniGame& MiniGame() {
        auto* miniGame = dynamic_cast<PickerMiniGame*>(GameTestWorld::CurrentMiniGame().Get());
        // Throwing ends the test with a clear message when another mini-game, or none, is running,
        // instead of going on with a null pointer.
        if (!miniGame) throw std::logic_error("the picker mini-game is not running");
        return *miniGame;
    }
    ToolSetUi& Strip() { return MiniGame().Strip(); }
    // The path is relative to the variant: Part(1, "Tag") looks up "Column/Variant1/Tag", and an
    // empty path gives the variant itself. Hidden parts are found too, so callers can check that
    // something is not shown.
    engine::GameObject& Part(int variant, const std::string& path) {
        engine::Transform* found = Strip().transform().Find("Column/Variant" + std::to_string(variant) +
                                                            (path.empty() ? "" : "/" + path));
        if (!found) throw std::logic_error("no strip part " + path);
        return found->gameObject();
    }
    bool StripShown() { return Strip().gameObject().ActiveSelf(); }
    // Taps variant i's button where the player sees it.
    void TapVariant(int i) {
        // The middle lies halfway between two opposite corners: with (100, 200) and (180, 280) the
        // tap lands at (140, 240). The steps afterwards let the tap pass through the input and
        // event systems; they also use up a little of the one-second wait after a purchase.
        const auto corners = engine::RectTransform::Require(Part(i, "Face")).WorldCorners();
        game->Input().Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
        game->Step(3);
    }
    std::array<Action, 3> Actions() {
        return {Strip().ActionOf(0), Strip().ActionOf(1), Strip().ActionOf(2)};
    }
    Shown Pieces() {
        return {MiniGame().Piece(0).ActiveSelf(), MiniGame().Piece(1).ActiveSelf(),
                MiniGame().Piece(2).ActiveSelf()};
    }
    // Reads PlayerPrefs directly instead of asking the picker, so a match proves that the status
    // was really stored. Pass the kind when the running mini-game is not kKind.
    Statuses Stored(MiniGameTypes kind = kKind) {
        Statuses out{};
        for (int i = 0; i < 3; ++i)
            out[i] = static_cast<ItemStatus>(
                engine::PlayerPrefs::GetInt(RewardedObjectManager::CastItemDataToString(kind, i)));
        return out;
    }
    std::size_t Events(const std::string& name) { return game->AnalyticsEvents(name).size(); }
    // Money banked outside the mini-game (a bubble, a chest) as the level manager announces it.
    void MoneyChangedOutside() {
        // Only the announcement is raised; the score itself does not change, so tests can call
        // this and still compare exact amounts of money.
        LevelManager::NonMiniGameRelatedScoreUpdated.Raise(10, false, FeedbackType::None);
    }
    bool ToastShown() {
        for (engine::Text* text :
             GameManager::UIManager()->gameObject().GetComponentsInChildren<engine::Text>(true))
            if (text->text() == UIManager::NoVideoMessage) return true;
        return false;
    }

    std::vector<LevelIDs> order;
    std::unique_ptr<TempDataDirectory> dir;
    // Declared after dir, and therefore destroyed before it: the world is gone by the time its
    // data directory is removed.
    std::unique_ptr<GameTestWorld> game;
    std::shared_ptr<ScriptedAds> ads;
};

TEST_F(ToolPickerGameTest, StoredStatusesDrawTheStripAndChooseThePieces) {
    struct Case {
        const char* name;
        Statuses stored;
        int money;
        Statuses storedAfter;
        Shown pieces;
        std::array<Action, 3> actions;
        Shown locked;  // lock and tag of each variant shown (variant 0 has neither)
        // The rows test the edge of the price of 100: with 100 the variant is affordable, with 99
        // it is not.
        bool affordable;
    };
    const std::vector<Case> cases{
        {"new type",
         {S, L, L},
         100,
         {S, L, L},
         {1, 0, 0},
         {Action::None, Action::Buy, Action::Rewarded},
         {0, 1, 1},
         true},
        {"bought",
         {U, S, L},
         99,
         {U, S, L},
         {0, 1, 0},
         {Action::Select, Action::None, Action::Rewarded},
         {0, 0, 1},
         false},
        {"won",
         {U, U, S},
         0,
         {U, U, S},
         {0, 0, 1},
         {Action::Select, Action::Select, Action::None},
         {0, 0, 0},
         false},
        {"back to free",
         {S, U, U},
         0,
         {S, U, U},
         {1, 0, 0},
         {Action::None, Action::Select, Action::Select},
         {0, 0, 0},
         false},
        // A damaged store without a selected variant shows (and stores) the free one.
        {"none selected",
         {L, L, L},
         0,
         {S, L, L},
         {1, 0, 0},
         {Action::None, Action::Buy, Action::Rewarded},
         {0, 1, 1},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The capture has to exist before Play, because the warning about a missing selection is
        // logged while the mini-game starts.
        engine::log::LogCapture capture;
        Play({.money = c.money, .stored = c.stored});
        EXPECT_TRUE(StripShown());
        EXPECT_EQ(Stored(), c.storedAfter);
        EXPECT_EQ(Pieces(), c.pieces);
        EXPECT_EQ(Actions(), c.actions);
        for (int i = 1; i < 3; ++i) {
            EXPECT_EQ(Part(i, "Face/Lock").ActiveSelf(), c.locked[i]) << i;
            EXPECT_EQ(Part(i, "Tag").ActiveSelf(), c.locked[i]) << i;
        }
        // Takes the index of the selected variant from the expected store: {U, U, S} gives 2, {U,
        // S, L} gives 1, and anything else falls back to the free variant, 0.
        const int selected = c.storedAfter[2] == S ? 2 : c.storedAfter[1] == S ? 1 : 0;
        for (int i = 0; i < 3; ++i) {
            // Default options supply the expected colours, since the strip was built without
            // options of its own. A changed default colour therefore does not break the test.
            const ToolSetStripOptions look;
            EXPECT_EQ(Part(i, "Frame").GetComponent<engine::Image>()->color(),
                      i == selected ? look.selectedColor : look.regularColor)
                << i;
        }
        // ActiveSelf reports the part's own flag, so these two checks also hold in the rows where
        // variant 1 is owned and the Tag around them is hidden.
        EXPECT_EQ(Part(1, "Tag/PriceAvailable").ActiveSelf(), c.affordable);
        EXPECT_EQ(Part(1, "Tag/PriceLocked").ActiveSelf(), !c.affordable);
        EXPECT_EQ(Part(1, "Tag/PriceLocked/Price").GetComponent<engine::Text>()->text(), "100");
        // The warning must appear for the row without a selection and in no other. The parentheses
        // keep the commas inside the braces from splitting the macro's arguments.
        EXPECT_EQ(
            capture.Contains(engine::log::Level::Warning, "no variant of TyreCleaning is stored as selected"),
            (c.stored == Statuses{L, L, L}));
    }
}

TEST_F(ToolPickerGameTest, BuyingChargesOnceStoresAtOnceAndSwapsASecondLater) {
    Play({.money = 150});
    TapVariant(1);
    // 150 less the price of 100 leaves 50, which is not enough for a second purchase and so turns
    // the price tag to its locked look.
    EXPECT_EQ(GameDataManager::Score(), 50);
    EXPECT_EQ(Stored(), (Statuses{U, S, L}));  // stored before any teardown can come
    EXPECT_EQ(Pieces(), (Shown{1, 0, 0}));     // the visible swap waits for the pop
    EXPECT_EQ(Actions(), (std::array{Action::Select, Action::None, Action::Rewarded}));
    EXPECT_TRUE(Part(1, "Tag/PriceLocked").ActiveSelf());  // 50 left: too expensive now
    const auto buys = game->AnalyticsEvents("UI_Button_ToolBox_Buy");
    ASSERT_EQ(buys.size(), 1u);
    // The event counts levels from 1, so the stored index 1 is reported as 2; the tag is the name
    // of that same level.
    EXPECT_EQ(buys[0]["parameters"]["LevelIndex"], 2);
    EXPECT_EQ(buys[0]["parameters"]["LevelTag"], "Gb");

    // Money changes inside the second redraw the strip from the store: no buy action comes back.
    for (int i = 0; i < 3; ++i) MoneyChangedOutside();
    EXPECT_EQ(Actions(), (std::array{Action::Select, Action::None, Action::Rewarded}));
    EXPECT_EQ(Pieces(), (Shown{1, 0, 0}));
    // Variant 1 is already stored as selected and has no action left, so a second tap during the
    // wait must neither charge again nor start another swap.
    TapVariant(1);
    game->StepSeconds(1.0);
    EXPECT_EQ(Pieces(), (Shown{0, 1, 0}));
    EXPECT_EQ(MiniGame().objectChanges, 1);
    TapVariant(1);  // the selected variant: nothing
    EXPECT_EQ(GameDataManager::Score(), 50);
    EXPECT_EQ(Events("UI_Button_ToolBox_Buy"), 1u);
    EXPECT_EQ(MiniGame().objectChanges, 1);

    TapVariant(0);  // an owned variant: chosen at once
    EXPECT_EQ(Stored(), (Statuses{S, U, L}));
    EXPECT_EQ(Pieces(), (Shown{1, 0, 0}));
    // One change came from the delayed swap after the purchase, the other from this tap, which
    // needed no wait.
    EXPECT_EQ(MiniGame().objectChanges, 2);
    EXPECT_EQ(Actions(), (std::array{Action::None, Action::Select, Action::Rewarded}));
}

TEST_F(ToolPickerGameTest, TooLittleMoneyBuysNothing) {
    // One below the price, the largest amount that must still be refused. The button keeps its Buy
    // action, so the player can try again with more money.
    Play({.money = 99});
    TapVariant(1);
    EXPECT_EQ(GameDataManager::Score(), 99);
    EXPECT_EQ(Stored(), (Statuses{S, L, L}));
    EXPECT_EQ(Events("UI_Button_ToolBox_Buy"), 0u);
    EXPECT_EQ(Actions()[1], Action::Buy);
}

TEST_F(ToolPickerGameTest, APurchaseSurvivesATeardownInsideTheSecond) {
    Play({.money = 150});
    TapVariant(1);
    // Two frames are far less than the one-second wait, so the world is torn down while the swap
    // is still pending. The new world shows piece 1 from the start because it reads the stored
    // status.
    game->Step(2);
    PlayAgain();
    EXPECT_EQ(GameDataManager::Score(), 50);
    EXPECT_EQ(Stored(), (Statuses{U, S, L}));
    EXPECT_EQ(Pieces(), (Shown{0, 1, 0}));
}

TEST_F(ToolPickerGameTest, ASelectTapInsideTheSecondWinsOverThePendingSwap) {
    Play({.money = 150});
    TapVariant(1);
    // The purchase has just turned variant 0 from selected to owned, so its button now offers
    // Select and the tap is accepted.
    TapVariant(0);
    // Long enough for the pending swap to have come due. If it were not called off, piece 1 would
    // replace the choice made last; the bought variant stays owned and paid for either way.
    game->StepSeconds(1.5);
    EXPECT_EQ(Stored(), (Statuses{S, U, L}));
    EXPECT_EQ(Pieces(), (Shown{1, 0, 0}));
    EXPECT_EQ(GameDataManager::Score(), 50);
}

TEST_F(ToolPickerGameTest, TheVideoVariantIsGrantedOnlyForItsOwnPlacementAndAReward) {
    Play({});
    ads->loaded = false;
    TapVariant(2);  // no video: the shared text, and the request is still handed on
    EXPECT_TRUE(ToastShown());
    EXPECT_TRUE(ads->shows.empty());
    ads->loaded = true;
    TapVariant(2);
    ASSERT_EQ(ads->shows, std::vector<std::string>{kPlacement});
    const auto asks = game->AnalyticsEvents("UI_Button_Rewarded_ToolBox_Get");
    // Both taps are logged, the one without a video as well as the one that showed it.
    ASSERT_EQ(asks.size(), 2u);
    EXPECT_EQ(asks[1]["parameters"]["LevelIndex"], 2);
    EXPECT_EQ(asks[1]["parameters"]["LevelTag"], "Gb");

    // None of these four results may grant the variant: the first two are not rewards, and the
    // other two are rewards for placements that are not this button's.
    ads->Deliver(AdResult::CLOSE);
    ads->Deliver(AdResult::ERROR);
    ads->Deliver(AdResult::REWARD, "LitterBoxUI_Button_Rewarded_ToolBox_Get");  // another type's
    ads->Deliver(AdResult::REWARD, "TyreCleaningSashimi");                      // a front offer's
    EXPECT_EQ(Stored(), (Statuses{S, L, L}));
    EXPECT_EQ(Actions()[2], Action::Rewarded);

    ads->Deliver(AdResult::REWARD);
    // Variant 0 drops from selected to owned, variant 1 stays locked and variant 2 is selected,
    // with no money involved.
    EXPECT_EQ(Stored(), (Statuses{U, L, S}));
    EXPECT_EQ(Actions(), (std::array{Action::Select, Action::Buy, Action::None}));
    MoneyChangedOutside();
    EXPECT_EQ(Actions()[2], Action::None);
    ads->Deliver(AdResult::REWARD);  // a second result grants nothing more
    // Waits out the delayed swap. A single change shows that the second result, which came when
    // the variant was already owned, did not start another one.
    game->StepSeconds(1.0);
    EXPECT_EQ(Pieces(), (Shown{0, 0, 1}));
    EXPECT_EQ(MiniGame().objectChanges, 1);
    TapVariant(2);
    EXPECT_EQ(ads->shows.size(), 1u);
}

TEST_F(ToolPickerGameTest, NoStripWhereThePickerIsOffYetThePiecesFollowTheStore) {
    struct Case {
        const char* name;
        Start start;
        // In the last row the store selects variant 1, yet piece 0 is shown: where tools never
        // change, the stored choice is not followed.
        Shown pieces;
    };
    const std::vector<Case> cases{
        {"first level", {.levelIndex = 0, .money = 500, .stored = {U, S, L}}, {0, 1, 0}},
        {"kind without picker",
         {.order = {LevelIDs::Ha, LevelIDs::Hb}, .money = 500, .stored = {U, S, L}},
         {0, 1, 0}},
        {"tools never change", {.money = 500, .stored = {U, S, L}, .doNotChangeTools = true}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(c.start);
        // Read from the running game because one row plays a different kind, whose store keys and
        // placement name differ.
        const MiniGameTypes kind = MiniGame().GameType();
        EXPECT_FALSE(StripShown());
        EXPECT_EQ(Pieces(), c.pieces);
        MoneyChangedOutside();  // not subscribed: nothing is drawn
        EXPECT_EQ(Actions(), (std::array{Action::None, Action::None, Action::None}));
        // Built from the kind's name, so the placement is the right one for this mini-game. The
        // statuses must stay as they were all the same, because the picker is off here.
        ads->Deliver(AdResult::REWARD, std::string(ToString(kind)) + "UI_Button_Rewarded_ToolBox_Get");
        EXPECT_EQ(Stored(kind), (Statuses{U, S, L}));
        EXPECT_EQ(GameDataManager::Score(), 500);
    }
}

TEST_F(ToolPickerGameTest, FinishingStripsTheActionsForGood) {
    // With 500 the purchase would be affordable, so the taps below fail only because the finish
    // took the actions away.
    Play({.money = 500});
    MiniGame().FinishMiniGame(true, {});
    EXPECT_EQ(Actions(), (std::array{Action::None, Action::None, Action::None}));
    MoneyChangedOutside();  // chest money during the finish redraws without actions
    EXPECT_EQ(Actions(), (std::array{Action::None, Action::None, Action::None}));
    TapVariant(1);
    TapVariant(2);
    EXPECT_EQ(GameDataManager::Score(), 500);
    EXPECT_EQ(Stored(), (Statuses{S, L, L}));
    EXPECT_TRUE(ads->shows.empty());
    // A video watched before the finish still pays off: the player watched it.
    ads->Deliver(AdResult::REWARD, kPlacement);
    // The grant still reaches the store, but the redraw that follows must not bring any action
    // back to the buttons.
    EXPECT_EQ(Stored(), (Statuses{U, L, S}));
    EXPECT_EQ(Actions(), (std::array{Action::None, Action::None, Action::None}));
}

}  // namespace
}  // namespace game
