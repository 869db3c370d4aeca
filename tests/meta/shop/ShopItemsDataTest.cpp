/*
 * Checks how the shop's card states and opened-before flags travel between memory and PlayerPrefs.
 * A side's cards are one string with one digit per card: 0 is Locked, 1 Unlocked, 2 Rewarded and 3
 * Complete. LoadFromStorage fills the lists of both sides, the getters return them, and a setter
 * changes its list and the stored string together. The flags need no load, because they go to the
 * store at each access. The fixture opens the store in the test world's data directory before a
 * test body touches it.
 */
#include "meta/shop/ShopItemsData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/LogCapture.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using S = UICardState;

class ShopItemsDataTest : public ::testing::Test {
protected:
    void SetUp() override { engine::PlayerPrefs::Open(world.DataDir()); }
    engine::test::TestWorld world;
};

TEST_F(ShopItemsDataTest, LoadsOneStatePerStoredDigitAndDefaultsToCardOneForSale) {
    struct Case {
        const char* stored;  // nullptr: nothing stored
        std::vector<UICardState> expected;
    };
    // An absent key and an empty string are different: the first gives a single Unlocked card, the
    // second gives no cards.
    const Case cases[] = {
        {nullptr, {S::Unlocked}},
        {"2310", {S::Rewarded, S::Complete, S::Unlocked, S::Locked}},
        {"0", {S::Locked}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(absent)");
        // Clearing the store for each row keeps the keys of one row from reaching the next, which
        // matters for the row that expects nothing stored.
        engine::PlayerPrefs::DeleteAll();
        if (c.stored) {
            engine::PlayerPrefs::SetString(ShopItemsData::HeavenUICardStatesKey, c.stored);
            engine::PlayerPrefs::SetString(ShopItemsData::HellUICardStatesKey, c.stored);
        }
        ShopItemsData data;
        data.LoadFromStorage();
        EXPECT_EQ(data.HeavenUICardStates(), c.expected);
        EXPECT_EQ(data.HellUICardStates(), c.expected);
    }
}

TEST_F(ShopItemsDataTest, TheTwoSidesAreStoredUnderTheirOwnKeys) {
    // The key is spelled out here, not taken from the class constant, so renaming the stored key
    // fails the test; players' saved cards would be lost under a new name.
    engine::PlayerPrefs::SetString("__HEAVENUICARDSTATESKEY__", "21");
    engine::PlayerPrefs::SetString("__HELLUICARDSTATESKEY__", "3");
    ShopItemsData data;
    data.LoadFromStorage();
    EXPECT_EQ(data.HeavenUICardStates(), (std::vector<UICardState>{S::Rewarded, S::Unlocked}));
    EXPECT_EQ(data.HellUICardStates(), (std::vector<UICardState>{S::Complete}));
}

TEST_F(ShopItemsDataTest, SettersWriteTheDigitsThroughAtOnceWithoutSeparators) {
    ShopItemsData data;
    data.SetHeavenUICardStates({S::Locked, S::Complete, S::Rewarded});
    EXPECT_EQ(engine::PlayerPrefs::GetString("__HEAVENUICARDSTATESKEY__"), "032");
    // Writing one side must not create the other side's key, or that side would lose its default
    // of one Unlocked card on the next load.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("__HELLUICARDSTATESKEY__"));
    data.SetHellUICardStates({S::Unlocked, S::Unlocked});
    EXPECT_EQ(engine::PlayerPrefs::GetString("__HELLUICARDSTATESKEY__"), "11");
    EXPECT_EQ(data.HeavenUICardStates(), (std::vector<UICardState>{S::Locked, S::Complete, S::Rewarded}));

    ShopItemsData reloaded;  // what the next run reads back
    reloaded.LoadFromStorage();
    EXPECT_EQ(reloaded.HeavenUICardStates(), data.HeavenUICardStates());
    EXPECT_EQ(reloaded.HellUICardStates(), data.HellUICardStates());
}

TEST_F(ShopItemsDataTest, AStoredCharacterThatIsNoStateReadsAsLockedInItsPlaceWithAWarning) {
    // The x is no digit and the 4 is above the highest state, 3. Both become Locked but keep their
    // positions, so the final 1 still belongs to the fourth card. The warnings count cards from 1.
    engine::PlayerPrefs::SetString("__HEAVENUICARDSTATESKEY__", "2x41");
    engine::log::LogCapture capture;
    ShopItemsData data;
    data.LoadFromStorage();
    EXPECT_EQ(data.HeavenUICardStates(),
              (std::vector<UICardState>{S::Rewarded, S::Locked, S::Locked, S::Unlocked}));
    EXPECT_TRUE(capture.Contains(engine::log::Level::Warning, "card 2"));
    EXPECT_TRUE(capture.Contains(engine::log::Level::Warning, "card 3"));
    EXPECT_EQ(engine::PlayerPrefs::GetString("__HEAVENUICARDSTATESKEY__"), "2x41");  // kept until a write
}

TEST_F(ShopItemsDataTest, AValueOutsideTheStatesIsStoredAsLockedKeepingOneDigitPerCard) {
    engine::log::LogCapture capture;
    ShopItemsData data;
    // Written as a plain number, 12 would take two characters and shift the cards after it.
    // Storing 0 in its place gives 302, still three digits for three cards.
    data.SetHellUICardStates({S::Complete, static_cast<UICardState>(12), S::Rewarded});
    EXPECT_EQ(engine::PlayerPrefs::GetString("__HELLUICARDSTATESKEY__"), "302");
    EXPECT_TRUE(capture.Contains(engine::log::Level::Error, "card 2"));
}

TEST_F(ShopItemsDataTest, OpenedBeforeFlagsAreTrueOnlyForAStoredOne) {
    ShopItemsData data;
    EXPECT_FALSE(data.HeavenOpenedBefore());
    EXPECT_FALSE(data.HellOpenedBefore());
    // The flag is a comparison with 1, not a test for non-zero, so 2 and -1 read as false just
    // like 0.
    for (int stored : {0, 2, -1}) {
        engine::PlayerPrefs::SetInt("__HEAVENOPENEDBEFOREKEY__", stored);
        EXPECT_FALSE(data.HeavenOpenedBefore()) << stored;
    }
    engine::PlayerPrefs::SetInt("__HELLOPENEDBEFOREKEY__", 1);  // read from the store on every access
    EXPECT_TRUE(data.HellOpenedBefore());

    data.SetHeavenOpenedBefore(true);
    // The fallback of -5 is a value no setter writes, so a missing key cannot pass for a stored 1,
    // or for the stored 0 checked below.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("__HEAVENOPENEDBEFOREKEY__", -5), 1);
    EXPECT_TRUE(data.HeavenOpenedBefore());
    data.SetHellOpenedBefore(false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("__HELLOPENEDBEFOREKEY__", -5), 0);
    EXPECT_FALSE(data.HellOpenedBefore());
}

}  // namespace
}  // namespace game
