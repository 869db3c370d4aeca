// The shop's buttons on the heads-up panel in the whole game: when an entry shows, what entering
// and leaving do, the analytics they send and the clicks they refuse.

#include <gtest/gtest.h>

#include "core/data/GameDataManager.h"
#include "meta/shop/ShopItemsData.h"
#include "tests/meta/shop/ShopGameFixture.h"
#include "ui/manager/UIManager.h"
#include "ui/panels/GamePanelUI.h"

namespace game::test {
namespace {

// A world whose entries do not show by themselves (the level index never reaches 100).
auto EntriesHeldBack() {
    // Passed to the GameTestWorld constructor, this leaves the tests in charge of when an entry
    // appears: through a ShowHeavenButtons call, or by leaving a shop.
    return ShopsOn([] {
        GameConfig::SetShowHeavenShopMetaAfterLevel(101);
        GameConfig::SetShowHellShopMetaAfterLevel(101);
    });
}

TEST(ShopMetaButtons, AnEntryShowsOnceOpenedBeforeOrForcedAndTheFirstForcedShowingMarksIt) {
    TempDataDirectory dir;
    GameTestWorld game(dir.Path(), EntriesHeldBack());
    ShopMetaButtonsController& buttons = ShopButtons();
    ASSERT_FALSE(buttons.HeavenButtonClickable()) << "held back at the level start";
    // The switch outranks everything: with it off, neither the flag nor force shows the entry.
    // With it on, either the flag or force is enough.
    const struct {
        bool switchOn, openedBefore, force, shows;
    } cases[] = {
        {false, true, true, false}, {true, false, false, false}, {true, false, true, true}, {true, true, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "switch " << c.switchOn << " before " << c.openedBefore << " force " << c.force);
        // Hiding the buttons first makes the rows independent; without it, a button shown by an
        // earlier row could still be clickable in a row that expects none.
        buttons.ButtonsUnclickable();
        GameConfig::SetCanShowHeavenShopMeta(c.switchOn);
        // Written straight to the store, this also resets the mark that a forced showing in an
        // earlier row may have left.
        engine::PlayerPrefs::SetInt(ShopItemsData::HeavenOpenedBeforeKey, c.openedBefore ? 1 : 0);
        buttons.ShowHeavenButtons(c.force);
        EXPECT_EQ(buttons.HeavenButtonClickable(), c.shows);
        EXPECT_EQ(buttons.HeavenButtons().shopButton->Interactable(), c.shows);
        // The third row starts with the flag at 0 and ends with it at 1, because the forced
        // showing marks it. In the first row it stays 1 although nothing is shown.
        EXPECT_EQ(GameDataManager::HeavenShopOpenedBefore(), c.openedBefore || c.shows);
        EXPECT_FALSE(buttons.HellButtonClickable());
    }
}

TEST(ShopMetaButtons, TheNewButtonFlashesForOneAndAHalfSecondsAndEnteringCancelsItsHide) {
    TempDataDirectory dir;
    GameTestWorld game(dir.Path(), EntriesHeldBack());
    ShopMetaButtonsController& buttons = ShopButtons();
    buttons.ShowHeavenButtons(true);
    EXPECT_TRUE(buttons.ThreeSecHidePending());
    game.StepSeconds(1.6);
    EXPECT_FALSE(buttons.ThreeSecHidePending());

    buttons.ButtonsUnclickable();
    // No force is needed this time: the forced showing above has already stored the opened-before
    // flag.
    buttons.ShowHeavenButtons(false);
    ASSERT_TRUE(buttons.ThreeSecHidePending());
    // No time passes between showing and clicking, so only the click can have ended the pending
    // hide.
    buttons.OnHeavenShopClick();
    EXPECT_FALSE(buttons.ThreeSecHidePending());
}

TEST(ShopMetaButtons, EnteringAndLeavingSendTheirEventsOnceAndLeavingShowsBothEntries) {
    TempDataDirectory dir;
    GameTestWorld game(dir.Path(), EntriesHeldBack());
    ShopMetaButtonsController& buttons = ShopButtons();
    buttons.ShowHeavenButtons(true);
    // This is the baseline for the check after leaving, where the forced showing of the hell entry
    // must have set this flag.
    ASSERT_FALSE(GameDataManager::HellShopOpenedBefore());
    int opening = 0, closing = 0;
    auto onOpening = buttons.ShopOpening.Subscribe([&] { ++opening; });
    auto onClosing = buttons.ShopClosing.Subscribe([&] { ++closing; });

    buttons.OnHellShopClick();  // not shown: refused
    buttons.OnHeavenShopClick();
    buttons.OnHeavenShopClick();  // no longer clickable
    EXPECT_EQ(opening, 1);
    EXPECT_TRUE(buttons.OpeningHeaven());
    EXPECT_FALSE(buttons.HeavenButtonClickable());
    // Leaving is tested only from a fully open shop, so the test stops here if the state is not
    // reached within 2 seconds.
    ASSERT_TRUE(game.RunUntil([] { return Shops().CurrentState() == ShopMetaManager::State::Open; }, 2.0));

    buttons.ReturnFromHeavenShopMeta();
    // The first return uses up the back button, so this second call must neither raise ShopClosing
    // nor send another event.
    buttons.ReturnFromHeavenShopMeta();
    buttons.ReturnFromHellShopMeta();  // the hell back button never showed
    EXPECT_EQ(closing, 1);
    EXPECT_TRUE(buttons.HeavenButtonClickable());
    EXPECT_TRUE(buttons.HellButtonClickable()) << "leaving shows the other entry forced";
    EXPECT_TRUE(GameDataManager::HellShopOpenedBefore());

    // The funnel events carry the session score as the current money, so it is read at run time
    // and spliced into the expected JSON.
    const std::string money = std::to_string(GameTestWorld::Session().Score());
    EXPECT_EQ(EventParameters(game, "UI_Button_Meta_Enter"),
              std::vector<std::string>{R"({"LevelIndex_LevelTag":"1 Ea","IsHeaven":1})"});
    EXPECT_EQ(EventParameters(game, "UI_Button_Meta_Back"),
              std::vector<std::string>{R"({"LevelIndex_LevelTag":"1 Ea","IsHeaven":1})"});
    // One parameter joins the event name and the heaven flag with a space, as in
    // "UI_Button_Meta_Enter 1". The other puts a dash where an item number would go, followed by
    // the money. Exactly two entries, enter then back, also show that the refused clicks sent
    // nothing.
    EXPECT_EQ(EventParameters(game, "UI_Button_Meta_Funnel"),
              (std::vector<std::string>{
                  R"({"LevelIndex_LevelTag":"1 Ea","EventName_IsHeaven":"UI_Button_Meta_Enter 1","ItemNo_CurrentMoney":"- )" + money + R"("})",
                  R"({"LevelIndex_LevelTag":"1 Ea","EventName_IsHeaven":"UI_Button_Meta_Back 1","ItemNo_CurrentMoney":"- )" + money + R"("})"}));
}

TEST(ShopMetaButtons, AnEntryClickWhileTheChestRoomIsOpenDoesNothing) {
    TempDataDirectory dir;
    GameTestWorld game(dir.Path(), ShopsOn());
    ASSERT_TRUE(ShopButtons().HellButtonClickable());
    GameManager::UIManager()->GetPanelUI<GamePanelUI>(PanelTypes::GamePanel)->ChestroomOpen = true;
    ShopButtons().OnHellShopClick();
    // The manager tests find the shop open after about this long, so a click accepted by mistake
    // would have changed the state by now.
    game.StepSeconds(0.6);
    EXPECT_EQ(Shops().CurrentState(), ShopMetaManager::State::Closed);
    EXPECT_TRUE(game.AnalyticsEvents("UI_Button_Meta_Enter").empty());
}

}  // namespace
}  // namespace game::test
