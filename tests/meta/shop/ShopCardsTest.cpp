// The shop's cards in the whole game, with the heaven shop open: money purchases by state and
// bank, the rewarded upgrade and its placement, the unlocks a purchase brings, what is stored and
// what is sent to analytics.

#include <gtest/gtest.h>

#include "core/data/GameDataManager.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "meta/shop/ShopItemsData.h"
#include "meta/shop/ShopMetaItemBehaviour.h"
#include "meta/shop/ShopMetaRewardedChestBehaviour.h"
#include "tests/meta/shop/ShopGameFixture.h"
#include "ui/manager/UIManager.h"

namespace game::test {
namespace {

using S = UICardState;
using Vantora::Qarvel::AdResult;

// The heaven scene's cards: 100 (tier 1), 200 (tier 1; one tier-1 bought), 400 (tier 2; two
// tier-1 bought), 800 (tier 3; one tier-2 bought).
class ShopCardsTest : public ::testing::Test {
protected:
    // Starts a game whose heaven cards have the given states and returns with that shop open.
    // `stored` holds one digit per card: 0 Locked, 1 Unlocked, 2 Rewarded, 3 Complete. Cards past
    // its end are Locked, so "1" puts just the first card on sale.
    void Open(const std::string& stored) {
        game.emplace(dir.Path(), ShopsOn([stored] {
                         // Written as part of the game's setup, because the states are read while
                         // the game starts.
                         engine::PlayerPrefs::SetString(ShopItemsData::HeavenUICardStatesKey, stored);
                     }));
        // Installed before the shop opens, so that every tap on a card meets the scripted ads.
        ads = ScriptedAds::Install();
        Shops().OpenShopMeta(true);
        ASSERT_TRUE(game->RunUntil([] { return Shops().CurrentState() == ShopMetaManager::State::Open; }, 2.0));
        bought = ShopMetaMinigame::ShopBoughtItem.Subscribe([this](bool primary, int price) {
            purchases.push_back({primary, price});
        });
    }
    // Moves the bank to `money` through the game's own events, raising only the difference: from 0
    // to 100 it reports a chest of 100. Lowering it raises ShopBoughtItem, which the subscription
    // in Open records as a purchase, so a test that may lower the bank has to clear `purchases`
    // afterwards.
    static void SetBank(int money) {
        const int change = money - GameDataManager::Score();
        if (change > 0) ShopMetaRewardedChestBehaviour::ChestOpened.Raise(change, true, true);
        if (change < 0) ShopMetaMinigame::ShopBoughtItem.Raise(true, -change);
    }
    std::string Feedback() const {
        return GameManager::UIManager()
            ->transform()
            .Find("FeedbackText/Pill")
            ->gameObject()
            .GetComponentInChildren<engine::Text>(true)
            ->text();
    }
    std::vector<S> States() const {
        std::vector<S> states;
        for (const auto& card : Shop(true).Cards()) states.push_back(card->State());
        return states;
    }

    // Declared before the game, so it is destroyed after it. Games started one after another in a
    // test share this directory and what is stored there.
    TempDataDirectory dir;
    std::optional<GameTestWorld> game;
    std::shared_ptr<ScriptedAds> ads;
    engine::Subscription bought;
    std::vector<std::pair<bool, int>> purchases;
};

TEST_F(ShopCardsTest, AMoneyPurchaseNeedsThePriceInTheBankAndActsOnlyOnACardForSale) {
    const struct {
        const char* stored;
        // Counted from zero, while the trace and the placement names count from one.
        std::size_t card;
        int bank;
        S after;
        bool bought;
    } cases[] = {
        {"1", 0, 100, S::Rewarded, true},    // exactly the price
        {"1", 0, 99, S::Unlocked, false},    // one less
        {"10", 1, 5000, S::Locked, false},   // not for sale yet
        {"3", 0, 5000, S::Complete, false},  // already upgraded
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored + std::string(" card ") + std::to_string(c.card + 1) + " bank " + std::to_string(c.bank));
        // Ends the previous case's game before Open starts another on the same directory.
        game.reset();
        purchases.clear();
        Open(c.stored);
        SetBank(c.bank);
        // Drops anything SetBank recorded, leaving just what the tap brings.
        purchases.clear();
        Card(true, c.card).OnBuyClicked();
        EXPECT_EQ(Card(true, c.card).State(), c.after);
        EXPECT_EQ(purchases.size(), c.bought ? 1u : 0u);
        // Each sale in the table is of the first card, priced 100; a refused tap leaves the bank
        // as it was.
        EXPECT_EQ(GameDataManager::Score(), c.bought ? c.bank - 100 : c.bank);
        EXPECT_EQ(ads->interstitialRequests, c.bought ? 1 : 0) << "an interstitial only for a purchase";
        // Among these cases only the one short of money leaves the card Unlocked, and that refusal
        // has to tell the player why.
        if (c.after == S::Unlocked) {
            EXPECT_EQ(Feedback(), ShopMetaUICardBehaviour::kNotEnoughMoney);
        }
    }
}

TEST_F(ShopCardsTest, APurchaseUnlocksTheCardsWhosePrerequisitesItMeetsAndStoresEveryState) {
    Open("1");
    SetBank(10000);
    Card(true, 0).OnBuyClicked();
    // One tier-1 purchase is enough for the second card, but the third needs two.
    EXPECT_EQ(States(), (std::vector<S>{S::Rewarded, S::Unlocked, S::Locked, S::Locked}));
    EXPECT_EQ(engine::PlayerPrefs::GetString(ShopItemsData::HeavenUICardStatesKey, ""), "2100");

    Card(true, 1).OnBuyClicked();  // the second tier-1 item: the tier-2 card goes on sale
    // The last card stays at 0, since it waits for a tier-2 purchase and the third card is only on
    // sale.
    EXPECT_EQ(engine::PlayerPrefs::GetString(ShopItemsData::HeavenUICardStatesKey, ""), "2210");
    EXPECT_EQ(purchases, (std::vector<std::pair<bool, int>>{{true, 100}, {true, 200}}));
    EXPECT_EQ(GameDataManager::Score(), 10000 - 300);
}

TEST_F(ShopCardsTest, StoredStatesShorterOrLongerThanTheCardsOpenPaddedOrCutAndARewriteKeepsOnePerCard) {
    // Two digits for four cards: the other two are filled up as Locked.
    Open("21");
    EXPECT_EQ(States(), (std::vector<S>{S::Rewarded, S::Unlocked, S::Locked, S::Locked}));
    EXPECT_EQ(Card(true, 2).State(), S::Locked) << "met prerequisites wait for the next purchase";
    game.reset();

    // Seven digits for four cards: the last three are ignored, and the purchase below writes back
    // four.
    Open("2221333");
    EXPECT_EQ(States(), (std::vector<S>{S::Rewarded, S::Rewarded, S::Rewarded, S::Unlocked}));
    SetBank(800);
    Card(true, 3).OnBuyClicked();
    EXPECT_EQ(engine::PlayerPrefs::GetString(ShopItemsData::HeavenUICardStatesKey, ""), "2222");
}

// Both tier-1 cards start as bought, so a tap on either asks for the upgrade video instead of
// money.
TEST_F(ShopCardsTest, ARewardedUpgradeGrantsOnceForItsOwnPlacementAndSendsItsEventsBeforeTheBuy) {
    Open("22");
    const int bank = GameDataManager::Score();
    ShopMetaUICardBehaviour& card = Card(true, 1);
    card.OnBuyClicked();
    card.OnBuyClicked();  // a second tap while the video is pending
    ASSERT_EQ(ads->shows, std::vector<std::string>{"ShopMetaUnlockEpicHeavenCard2"});

    // Only the placement that this card asked for may upgrade it.
    ads->Deliver(AdResult::REWARD, "ShopMetaUnlockEpicHeavenCard1");  // another card's video
    EXPECT_EQ(card.State(), S::Rewarded);
    ads->Deliver(AdResult::REWARD);
    ads->Deliver(AdResult::REWARD);  // a stray second result
    EXPECT_EQ(card.State(), S::Complete);
    EXPECT_EQ(Card(true, 0).State(), S::Rewarded);
    // The upgrade is announced as a purchase at price 0, once despite the two rewards delivered.
    EXPECT_EQ(purchases, (std::vector<std::pair<bool, int>>{{true, 0}}));
    EXPECT_EQ(GameDataManager::Score(), bank);
    // The third card went from 0 to 1: its two tier-1 purchases were already stored, and the
    // upgrade makes the shop check prerequisites again.
    EXPECT_EQ(engine::PlayerPrefs::GetString(ShopItemsData::HeavenUICardStatesKey, ""), "2310");

    // The upgrade costs nothing, so the score read now also fits the events already sent.
    const std::string money = std::to_string(GameTestWorld::Session().Score());
    EXPECT_EQ(EventParameters(*game, "UI_Button_Meta_Rewarded_Buy"),
              std::vector<std::string>{R"({"LevelIndex_LevelTag":"1 Ea","IsHeaven":1,"ItemNo":"2"})"});
    EXPECT_EQ(EventParameters(*game, "UI_Button_Meta_Buy"),
              std::vector<std::string>{R"({"LevelIndex_LevelTag":"1 Ea","IsHeaven":1,"ItemNo_CurrentMoney":"2 )" +
                                       money + R"("})"});
    // The funnel repeats both events under one name, which makes their order visible: the rewarded
    // one first, then the buy. Its parameters join two values with a space, such as the item
    // number and the money.
    const auto funnel = game->AnalyticsEvents("UI_Button_Meta_Funnel");
    ASSERT_EQ(funnel.size(), 2u);
    EXPECT_EQ(funnel[0]["parameters"].dump(), R"({"LevelIndex_LevelTag":"1 Ea","EventName_IsHeaven":"UI_Button_Meta_Rewarded_Buy 1","ItemNo_CurrentMoney":"2 )" + money + R"("})");
    EXPECT_EQ(funnel[1]["parameters"]["EventName_IsHeaven"], "UI_Button_Meta_Buy 1");
    EXPECT_TRUE(game->AnalyticsEvents("GD_EventComplete").empty()) << "the combined level key derives no funnel event";
}

TEST_F(ShopCardsTest, WithoutAVideoOrWithoutARewardTheCardStaysAndCanBeTappedAgain) {
    Open("2");
    // With no video loaded the tap must not request a show; the player gets a message instead.
    ads->loaded = false;
    Card(true, 0).OnBuyClicked();
    EXPECT_TRUE(ads->shows.empty());
    EXPECT_EQ(Feedback(), UIManager::NoVideoMessage);

    ads->loaded = true;
    Card(true, 0).OnBuyClicked();
    // Closing without a reward has to clear the pending mark, or the next tap would be ignored
    // like a second tap during a video.
    ads->Deliver(AdResult::CLOSE);
    EXPECT_EQ(Card(true, 0).State(), S::Rewarded);
    EXPECT_FALSE(Card(true, 0).RewardedVideoPending());
    Card(true, 0).OnBuyClicked();
    EXPECT_EQ(ads->shows.size(), 2u);
    EXPECT_TRUE(purchases.empty());
    EXPECT_TRUE(game->AnalyticsEvents("UI_Button_Meta_Rewarded_Buy").empty());
}

TEST_F(ShopCardsTest, AStoredCharacterOutsideTheStatesReadsAsLockedWithOneLineAndTheGameStillStarts) {
    // Starts before Open, because the warning is logged while the stored states are read.
    engine::log::LogCapture capture;
    Open("2x31");
    EXPECT_TRUE(GameTestWorld::CurrentMiniGame()) << "the level runs";
    EXPECT_EQ(States(), (std::vector<S>{S::Rewarded, S::Locked, S::Complete, S::Unlocked}));
    EXPECT_EQ(capture.Count(engine::log::Level::Warning,
                            "ShopItemsData: card 2 under \"__HEAVENUICARDSTATESKEY__\" has the unknown state 'x'; "
                            "read as Locked"),
              1);
    EXPECT_FALSE(capture.Contains(engine::log::Level::Error, "ShopItemsData"));
    SetBank(1000);
    Card(true, 3).OnBuyClicked();
    // The second card, read as Locked, becomes 1 because one tier-1 item is bought; the last goes
    // from 1 to 2 for 800 of the 1000. The unknown character is gone.
    EXPECT_EQ(engine::PlayerPrefs::GetString(ShopItemsData::HeavenUICardStatesKey, ""), "2132")
        << "the next purchase rewrites the side with one state per card";
}

TEST_F(ShopCardsTest, ClosingTheShopMidFlightEmptiesTheQueueAndTheNextOpeningFliesToItsOwnPurchase) {
    Open("11");
    SetBank(1000);
    Card(true, 0).OnBuyClicked();
    ASSERT_EQ(Shop(true).SequencedUICards().size(), 1u) << "the flight to the first item is under way";
    Shops().CloseShopMeta();
    // Lets the closing run its course before the queue is checked.
    game->StepSeconds(0.6);
    EXPECT_TRUE(Shop(true).SequencedUICards().empty());

    Shops().OpenShopMeta(true);
    ASSERT_TRUE(game->RunUntil([] { return Shops().CurrentState() == ShopMetaManager::State::Open; }, 2.0));
    Card(true, 1).OnBuyClicked();
    // A flight left over from the first opening would make this two.
    ASSERT_EQ(Shop(true).SequencedUICards().size(), 1u);
    game->StepSeconds(0.5 + 1.2);  // the flight, then the item's evolution
    EXPECT_TRUE(Shop(true).SequencedUICards().empty()) << "its flight and evolution ran";
    // The item takes over its card's state once the evolution has run.
    EXPECT_EQ(Card(true, 1).CorrespondingItem()->ObjectState(), static_cast<int>(S::Rewarded));
}

TEST_F(ShopCardsTest, AFreeCardShowsFreeAndIsTakenWithAnEmptyBank) {
    Open("1");
    SetBank(0);
    Card(true, 0).SetPrice(0);
    // Redraws the card, so that the label follows the price just set.
    Card(true, 0).UpdateCard();
    EXPECT_EQ(Card(true, 0).transform().Find("Face/MoneyButton/Price")->gameObject().GetComponent<engine::Text>()->text(),
              "Free!");
    Card(true, 0).OnBuyClicked();
    EXPECT_EQ(Card(true, 0).State(), S::Rewarded);
    // A free purchase is still announced, with price 0.
    EXPECT_EQ(purchases, (std::vector<std::pair<bool, int>>{{true, 0}}));
}

}  // namespace
}  // namespace game::test
