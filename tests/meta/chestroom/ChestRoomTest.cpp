// The chest room on its own, as the main scene builds it, over a frozen game (time scale 0):
// keys, chests, the two rewarded offers and the end of a visit. Taps are the chests' own click
// hook here; the end-to-end test taps through the input system.

#include "meta/chestroom/ChestOpeningMetaMiniGameManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/log/LogCapture.h"
#include "engine/time/Time.h"
#include "meta/chestroom/ChestBehaviour.h"
#include "meta/chestroom/ChestModel.h"
#include "meta/chestroom/ChestRoomBuilder.h"
#include "meta/chestroom/RewardedChestBehaviour.h"
#include "services/ads/AdResult.h"
#include "tests/support/TestWorld.h"
#include "tests/ui/offers/ScriptedAds.h"

namespace game {
namespace {

using Vantora::Qarvel::AdResult;

// Drives one chest room through its click hooks while the test world steps frames, and records
// what the room reports. Chest payments are gathered in a list and ends of a visit in a counter,
// both through event subscriptions, so tests check results in the order they came. A video is
// asked for by a click and answered when the test delivers a result to the scripted ads. A visit
// runs from Open, through taps that use keys, to a refusal or the last extra key; Close then hides
// the room. Tests that loop over cases reuse one room, so they clear the records and end the visit
// in each round.
struct Payment {
    int amount;
    bool rewarded;
    bool primary;
};

class ChestRoomTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared: the world first, then the scripted ads,
    // then the room. The subscriptions are made in the body, when the list and the counter they
    // write to exist.
    ChestRoomTest() : ads(test::ScriptedAds::Install()), room(BuildChestRoom()) {
        // With game time stopped, whatever still advances in these tests must run on unscaled
        // time.
        engine::Time::SetTimeScale(0.0f);
        // The event belongs to the base class, not to one chest, so this single subscription hears
        // key chests and the rewarded chest alike.
        _paid = BaseChestBehaviour::ChestOpened.Subscribe([this](int amount, bool rewarded, bool primary) {
            paid.push_back({amount, rewarded, primary});
        });
        _finished = room.ChestGameFinished.Subscribe([this] { ++finishes; });
    }

    void Open() {
        room.Open();
        world.Step(2);
    }
    // The order is that of the room's chest list, so an index in a test names a chest, not the
    // place it was dealt to.
    std::vector<ChestBehaviour*> KeyChests() const {
        std::vector<ChestBehaviour*> chests;
        for (const auto& chest : room.Chests())
            if (auto* keyChest = dynamic_cast<ChestBehaviour*>(chest.Get())) chests.push_back(keyChest);
        return chests;
    }
    // Throws rather than returning null, so a room built without this chest fails the test at
    // once.
    RewardedChestBehaviour& Rewarded() const {
        for (const auto& chest : room.Chests())
            if (auto* rewarded = dynamic_cast<RewardedChestBehaviour*>(chest.Get())) return *rewarded;
        throw std::logic_error("no rewarded chest");
    }
    // One flag per key in row order, which lets a test compare the whole row and see which key was
    // taken.
    std::vector<bool> KeysUsed() const {
        std::vector<bool> used;
        for (const auto& key : room.KeyBehaviours()) used.push_back(key->IsUsed());
        return used;
    }
    bool Shown(const engine::Ref<engine::Button>& button) const { return button->gameObject().ActiveSelf(); }
    bool WatchShown() const { return Shown(room.WatchRewardedButton()); }
    bool NoThanksShown() const { return Shown(room.NoThanksButton()); }
    // Taps the first `count` closed key chests, each opening played to its end.
    void OpenChests(int count) {
        // Chests already open do not count, so OpenChests(2) after one tap opens the second and
        // third. With too few closed chests the loop just ends, so callers check the payments or
        // keys.
        for (ChestBehaviour* chest : KeyChests()) {
            if (count == 0) break;
            if (chest->IsOpened()) continue;
            chest->OnClicked();
            // Stepping a little past the opening's length lets the payment arrive before the next
            // chest is tapped.
            world.StepSeconds(kChestOpenSeconds + 0.1);
            --count;
        }
    }

    // Declared first, so it is there before the room is built and outlives the other members.
    engine::test::TestWorld world;
    std::shared_ptr<test::ScriptedAds> ads;
    ChestOpeningMetaMiniGameManager& room;
    std::vector<Payment> paid;
    int finishes = 0;

private:
    // Declared last, so they are destroyed before the list and the counter that their callbacks
    // write to.
    engine::Subscription _paid, _finished;
};

TEST_F(ChestRoomTest, ThreeKeysOpenThreeChestsWhichPayWhatTheyShowThenBothButtonsShow) {
    Open();
    EXPECT_TRUE(room.gameObject().ActiveSelf());
    EXPECT_FALSE(WatchShown());
    EXPECT_FALSE(NoThanksShown());
    // The hint is in the room's own hierarchy and is looked up by path, so renaming either object
    // in the builder breaks this lookup.
    engine::GameObject& hint = room.transform().Find("ChestRoomCanvas/Hint")->gameObject();
    EXPECT_TRUE(hint.ActiveSelf());

    const std::vector<ChestBehaviour*> chests = KeyChests();
    chests[0]->OnClicked();
    EXPECT_EQ(KeysUsed(), (std::vector<bool>{true, false, false}));  // first free key in row order
    EXPECT_TRUE(chests[0]->IsOpened());
    EXPECT_TRUE(paid.empty());  // paid when the opening reaches "Opened"
    world.StepSeconds(kChestOpenSeconds + 0.1);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].amount, chests[0]->ContainingMoney());
    EXPECT_FALSE(paid[0].rewarded);
    EXPECT_EQ(paid[0].primary, chests[0]->IsPrimaryScore());

    chests[0]->OnClicked();  // an opened chest takes no key
    EXPECT_EQ(KeysUsed(), (std::vector<bool>{true, false, false}));
    // One chest is open already, so this uses the two keys left.
    OpenChests(2);
    EXPECT_EQ(KeysUsed(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(paid.size(), 3u);
    EXPECT_TRUE(WatchShown());
    EXPECT_TRUE(NoThanksShown());
    EXPECT_FALSE(hint.ActiveSelf());  // the buttons take its place

    // The first three chests are the opened ones, so this one is still closed and only the lack of
    // a key can stop it.
    chests[5]->OnClicked();  // no key left: nothing
    world.StepSeconds(1.0);
    EXPECT_FALSE(chests[5]->IsOpened());
    EXPECT_EQ(paid.size(), 3u);
    // While the offer stands the room waits for an answer and does not end by itself.
    EXPECT_EQ(finishes, 0);

    room.OnNoThanksClicked();
    room.OnNoThanksClicked();  // a second tap of the same visit
    EXPECT_EQ(finishes, 1);
}

TEST_F(ChestRoomTest, ChestMoneyIsDrawnFromTheInclusiveRanges) {
    struct Case {
        const char* name;
        bool rewarded;
        int min, max;
    };
    for (const Case c : {Case{"key chest", false, 50, 500}, Case{"rewarded chest", true, 750, 1500}}) {
        SCOPED_TRACE(c.name);
        paid.clear();
        // A fixed seed makes the draws the same on each run, so hitting both ends of the range
        // does not depend on luck.
        engine::Random::InitState(7);
        // Hidden room: the chests cannot play their opening, so each pays at once.
        for (int i = 0; i < 12000; ++i) {
            if (c.rewarded) {
                // A paid reward leaves the chest blocked; without the reset the next click would
                // ask for no video and the round would pay nothing.
                Rewarded().ResetChest();
                Rewarded().OnClicked();
                ads->Deliver(AdResult::REWARD);
            } else {
                // Opened directly and not by a click, so the same chest can pay again and again
                // without using keys.
                KeyChests()[0]->Open();
            }
        }
        // Enough draws to expect both ends: 50 to 500 holds 451 values, so an even draw gives each
        // about 26 times in 12000; 750 to 1500 holds 751, about 16 times each. The assertion also
        // keeps the list from being empty when the extremes are read.
        ASSERT_EQ(paid.size(), 12000u);
        const auto [low, high] = std::minmax_element(
            paid.begin(), paid.end(), [](const Payment& a, const Payment& b) { return a.amount < b.amount; });
        EXPECT_EQ(low->amount, c.min);
        EXPECT_EQ(high->amount, c.max);
        EXPECT_EQ(low->rewarded, c.rewarded);
    }
}

TEST_F(ChestRoomTest, MoreKeysVideoResults) {
    // The placement is part of a case because a result must be matched to the offer that asked for
    // it, not just to its kind.
    struct Case {
        const char* name;
        AdResult result;
        std::string from;  // empty: the room's own placement
        bool granted;
    };
    const Case cases[] = {
        {"reward", AdResult::REWARD, "", true},
        {"closed early", AdResult::CLOSE, "", false},
        {"error", AdResult::ERROR, "", false},
        {"another placement's reward", AdResult::REWARD, "RewardedChest", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The check below expects exactly one request, so requests from the previous case must go
        // first.
        ads->shows.clear();
        Open();
        OpenChests(3);
        room.OnWatchRewardedClicked();
        ASSERT_EQ(ads->shows, std::vector<std::string>{"3MoreKeys"});
        EXPECT_FALSE(WatchShown());
        EXPECT_TRUE(room.MoreKeysVideoPending());
        room.OnWatchRewardedClicked();  // a second tap asks nothing more
        EXPECT_EQ(ads->shows.size(), 1u);
        ads->Deliver(c.result, c.from);
        EXPECT_EQ(room.ExtraKeysGranted(), c.granted);
        // After a reward the player has keys to use and the way out is hidden; after any other
        // result here it stays.
        EXPECT_EQ(NoThanksShown(), !c.granted);
        EXPECT_FALSE(WatchShown());
        // A reward frees the three keys again; otherwise they all remain used.
        EXPECT_EQ(KeysUsed(), (std::vector<bool>(3, !c.granted)));
        // A result for another placement does not settle this request, so the room goes on
        // waiting; reward, early close and error all settle it.
        EXPECT_EQ(room.MoreKeysVideoPending(), c.from != "");
        room.OnNoThanksClicked();  // ends the visit for the next case
    }
}

// The video becomes unavailable only after the offer has appeared, so the tap itself has to find
// that out. No request is made and nothing is left pending.
TEST_F(ChestRoomTest, WithoutAVideoTheWatchButtonStays) {
    Open();
    OpenChests(3);
    ads->loaded = false;
    room.OnWatchRewardedClicked();
    EXPECT_TRUE(ads->shows.empty());
    EXPECT_TRUE(WatchShown());
    EXPECT_FALSE(room.MoreKeysVideoPending());
}

TEST_F(ChestRoomTest, AfterTheExtraKeysTheRoomEndsOneUnscaledSecondAfterTheLastKey) {
    Open();
    OpenChests(3);
    room.OnWatchRewardedClicked();
    ads->Deliver(AdResult::REWARD);
    EXPECT_TRUE(room.transform().Find("ChestRoomCanvas/Hint")->gameObject().ActiveSelf());
    // Two of the three extra keys; the third is spent below, so that the moment of the last tap is
    // known.
    OpenChests(2);
    EXPECT_FALSE(WatchShown());
    EXPECT_FALSE(NoThanksShown());
    // Any closed chest will do for the last key, so this one is out of turn.
    KeyChests()[7]->OnClicked();  // the last key; the game is frozen
    // The two steps bracket the delay: 0.9 s is still too early, 1.1 s in total is past it.
    world.StepSeconds(0.9);
    EXPECT_EQ(finishes, 0);
    world.StepSeconds(0.2);
    EXPECT_EQ(finishes, 1);
    // Three chests from the first keys and three from the extra ones, the last opening paid within
    // the same wait.
    EXPECT_EQ(paid.size(), 6u);
    EXPECT_FALSE(WatchShown());  // the extra keys come once per visit
}

TEST_F(ChestRoomTest, MoneyShownOnAChestIsPaidOnceAlsoWhenTheVisitEndsBeforeItsOpeningDoes) {
    Open();
    OpenChests(2);
    ChestBehaviour& last = *KeyChests()[2];
    last.OnClicked();
    // The rewarded chest needs no key, so it can open beside the last key chest.
    Rewarded().OnClicked();
    ads->Deliver(AdResult::REWARD);
    world.Step(2);  // both openings still playing
    EXPECT_EQ(paid.size(), 2u);
    // Ending the visit settles both unfinished openings at once, without waiting for their
    // animation.
    room.OnNoThanksClicked();
    // The two paid earlier plus these two, the key chest before the rewarded one; the entries
    // below rely on that order.
    ASSERT_EQ(paid.size(), 4u);
    EXPECT_EQ(paid[2].amount, last.ContainingMoney());
    EXPECT_EQ(paid[3].amount, Rewarded().ContainingMoney());
    EXPECT_TRUE(paid[3].rewarded);
    // Closing comes after the payments are settled, and the wait that follows is there to catch a
    // second payment for either chest.
    room.Close();
    world.StepSeconds(2.0);  // a late "Opened" pays nothing more
    EXPECT_EQ(paid.size(), 4u);
}

// Each case is a whole visit in the same room, so it also shows that a result does not carry over
// to the next visit.
TEST_F(ChestRoomTest, RewardedChestResults) {
    struct Case {
        const char* name;
        bool loaded;
        AdResult result;
        bool pays;
        bool blockedAfter;
    };
    const Case cases[] = {
        {"reward", true, AdResult::REWARD, true, true},
        {"closed early", true, AdResult::CLOSE, false, false},
        {"error", true, AdResult::ERROR, false, false},
        {"no video", false, AdResult::REWARD, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        paid.clear();
        ads->shows.clear();
        ads->loaded = c.loaded;
        Open();
        Rewarded().OnClicked();
        // The second click must add no request; in the case without a video neither click makes
        // one.
        Rewarded().OnClicked();  // blocked while its video is asked for
        EXPECT_EQ(ads->shows.size(), c.loaded ? 1u : 0u);
        ads->Deliver(AdResult::REWARD, "3MoreKeys");  // another placement: ignored
        // With no video loaded there was no request, so there is no result to deliver.
        if (c.loaded) ads->Deliver(c.result, "RewardedChest");
        world.StepSeconds(kChestOpenSeconds + 0.1);
        EXPECT_EQ(paid.size(), c.pays ? 1u : 0u);
        if (c.pays) {
            EXPECT_TRUE(paid[0].rewarded);
            EXPECT_GE(paid[0].amount, 750);
        }
        // After a reward the chest stays blocked for the visit; after a failed or missing video it
        // can be tried again.
        EXPECT_EQ(Rewarded().IsBlocked(), c.blockedAfter);
        EXPECT_EQ(KeysUsed(), (std::vector<bool>(3, false)));  // no key spent on it
        room.OnNoThanksClicked();
        room.Close();
    }
}

TEST_F(ChestRoomTest, EachVisitDealsADifferentChestToEveryPlace) {
    // One entry per distinct arrangement, written as the chest names in order of place.
    std::set<std::vector<std::string>> deals;
    for (int visit = 0; visit < 4; ++visit) {
        Open();
        std::vector<std::string> deal;
        std::set<const engine::Transform*> seen;
        for (const auto& place : room.ChestParents()) {
            ASSERT_EQ(place->ChildCount(), 1);
            engine::Transform* chest = place->GetChild(0);
            // Insertion fails for a chest met before, so this shows that no chest stands in two
            // places in one visit.
            EXPECT_TRUE(seen.insert(chest).second);
            // The chest must sit on its place, so an offset from where it stood before would show
            // here.
            EXPECT_LT(chest->LocalPosition().Magnitude(), 1e-4f);
            deal.push_back(chest->gameObject().Name());
        }
        deals.insert(deal);
        room.OnNoThanksClicked();
        room.Close();
        EXPECT_FALSE(room.gameObject().ActiveSelf());
    }
    // Asks for at least two different arrangements in four visits; a repeat now and then is
    // allowed.
    EXPECT_GT(deals.size(), 1u);
}

TEST_F(ChestRoomTest, ARoomWithFewerChestsThanPlacesIsLoggedAndFillsOnlyAsManyPlaces) {
    std::vector<engine::Ref<BaseChestBehaviour>> chests = room.Chests();
    chests.resize(4);
    // The list is replaced before the visit starts, because the chests are dealt to their places
    // on opening.
    room.SetChests(chests);
    // The capture must exist before Open, which is when the message is logged.
    engine::log::LogCapture log;
    Open();
    EXPECT_TRUE(log.Contains(engine::log::Level::Error, "4 chests for 9 places"));
    // Chests are summed over the places, so the check does not say which places are filled; with
    // nine places and four chests at least five stay empty.
    int filled = 0;
    for (const auto& place : room.ChestParents()) filled += place->ChildCount();
    EXPECT_EQ(filled, 4);
}

}  // namespace
}  // namespace game
