/*
 * Tests the two records that hold a player's saved state, GameData for progress and money and
 * CharacterData for equipment and companions. Both load from PlayerPrefs on request and write each
 * change through to it, so the tests look at the storage after a setter and at a newly loaded
 * record after writing to the storage. Key names, number values and the companion text format are
 * pinned, because existing saves depend on them.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/data/CharacterData.h"
#include "core/data/GameData.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using engine::PlayerPrefs;
using engine::log::Level;
using engine::log::LogCapture;
using CD = CharacterData;

class PlayerRecordsTest : public ::testing::Test {
protected:
    // Members are constructed before the constructor's body runs, so the data directory is there
    // even though _world is declared below.
    PlayerRecordsTest() { PlayerPrefs::Open(_world.DataDir()); }
    engine::test::TestWorld _world;
};

TEST_F(PlayerRecordsTest, AFreshStoreLoadsTheInstallDefaults) {
    GameData game;
    game.LoadFromStorage();
    EXPECT_EQ(game.CurrentLevel(), 0);
    EXPECT_EQ(game.Score(), 0);
    EXPECT_EQ(game.SecondaryScore(), 0);
    EXPECT_EQ(game.CurrentKeyCount(), 0);
    EXPECT_TRUE(game.Vibration());
    EXPECT_EQ(game.RewardedSpinCount(), 0);

    CD character;
    character.LoadFromStorage();
    EXPECT_TRUE(character.IsSlotEmpty<CD::HandSlotTypes>());
    EXPECT_TRUE(character.IsSlotEmpty<CD::NeckSlotTypes>());
    EXPECT_TRUE(character.IsSlotEmpty<CD::CompanionTypes>());
    EXPECT_EQ(character.GainedPercentage(), 0.0f);
    EXPECT_EQ(character.RewardLevelIndex(), 0);
}

// The key texts are what saves on players' devices hold; each setter writes through at once.
TEST_F(PlayerRecordsTest, EverySetterWritesItsExactKeyAndLoadingReadsItBack) {
    GameData game;
    CD character;
    struct IntCase {
        const char* key;
        std::function<void()> set;
        int stored;
    };
    // The setters capture both records by reference and run later, in the loop. The values are
    // chosen to show what is stored: a negative score is kept as it is, false becomes 0, and the
    // first item of a slot is 1.
    const IntCase cases[] = {
        {"__FISHLEVELSAVEKEY__", [&] { game.SetCurrentLevel(151); }, 151},
        {"__SCORESAVEKEY__", [&] { game.SetScore(-50); }, -50},
        {"__SECONDARYSCOREKEY__", [&] { game.SetSecondaryScore(750); }, 750},
        {"__REWARDEDKEYKEY__", [&] { game.SetCurrentKeyCount(2); }, 2},
        {"__VIBRATIONKEY__", [&] { game.SetVibration(false); }, 0},
        {"__REWARDEDSPINKEY", [&] { game.SetRewardedSpinCount(3); }, 3},
        {"__HANDSLOTTYPEKEY__", [&] { character.SetHandSlotType(CD::HandSlotTypes::Boxing); }, 1},
        {"__HEADSLOTTYPEKEY__", [&] { character.SetHeadSlotType(CD::HeadSlotTypes::Fighter); }, 1},
        {"__FEETSLOTTYPEKEY__", [&] { character.SetFeetSlotType(CD::FeetSlotTypes::Boxing); }, 1},
        {"__BACKSLOTTYPEKEY__", [&] { character.SetBackSlotType(CD::BackSlotTypes::Cape); }, 1},
        {"__BELTSLOTTYPEKEY__", [&] { character.SetBeltSlotType(CD::BeltSlotTypes::Boxing); }, 1},
        {"__FACESLOTTYPEKEY__", [&] { character.SetFaceSlotType(CD::FaceSlotTypes::SunGlasses); }, 1},
        {"__NECKSLOTTYPEKEY__", [&] { character.SetNeckSlotType(CD::NeckSlotTypes::PearlNecklace); }, 1},
        {"__REWARDLEVELINDEXKEY__", [&] { character.SetRewardLevelIndex(4); }, 4},
        {"__COMPANIONLEVELINDEXKEY__", [&] { character.SetCompanionLevelIndex(1); }, 1},
    };
    for (const IntCase& c : cases) {
        c.set();
        // None of the cases stores -999, so a key that is missing or spelled differently can't
        // pass by accident.
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -999), c.stored) << c.key;
    }
    character.SetGainedPercentage(0.25f);
    // 0.25 has an exact binary form, so comparing floats for equality is sound here.
    EXPECT_EQ(PlayerPrefs::GetFloat("__GAINEDPERCENTAGEKEY__", -1), 0.25f);

    // New records are loaded so that the values have to come from the storage and not from the
    // members the setters changed.
    GameData gameAgain;
    gameAgain.LoadFromStorage();
    EXPECT_EQ(gameAgain.CurrentLevel(), 151);
    EXPECT_EQ(gameAgain.Score(), -50);
    EXPECT_FALSE(gameAgain.Vibration());
    EXPECT_EQ(gameAgain.RewardedSpinCount(), 3);
    CD characterAgain;
    characterAgain.LoadFromStorage();
    EXPECT_EQ(characterAgain.FaceSlotType(), CD::FaceSlotTypes::SunGlasses);
    EXPECT_EQ(characterAgain.GainedPercentage(), 0.25f);
    EXPECT_EQ(characterAgain.CompanionLevelIndex(), 1);
}

TEST_F(PlayerRecordsTest, AnyNonZeroStoredVibrationReadsAsOn) {
    GameData game;
    // Any number but 0 means on, negative ones included. Comparing with 1 when loading would turn
    // the 5 into off.
    for (int stored : {5, -1, 1}) {
        PlayerPrefs::SetInt("__VIBRATIONKEY__", stored);
        game.LoadFromStorage();
        EXPECT_TRUE(game.Vibration()) << stored;
    }
    game.SetVibration(true);
    EXPECT_EQ(PlayerPrefs::GetInt("__VIBRATIONKEY__"), 1);
}

TEST_F(PlayerRecordsTest, CompanionTextLoadsInStoredOrderAndSkipsDamagedEntries) {
    using enum CD::CompanionTypes;
    struct Case {
        const char* text;
        std::vector<CD::CompanionTypes> expected;
        bool warns;
    };
    // Corgi is 0 and Akita is 1, and the stored order is kept. Empty pieces and blanks are passed
    // over silently, but a piece that is no whole int is dropped with a warning: "1.5" is not read
    // as 1, so only Corgi is left, and 99999999999 doesn't fit into an int.
    const Case cases[] = {
        {"", {}, false},
        {"1,0", {Akita, Corgi}, false},
        {",1,,0,", {Akita, Corgi}, false},
        {" 1 , 0", {Akita, Corgi}, false},
        {"1,dog,0", {Akita, Corgi}, true},
        {"1.5,0", {Corgi}, true},
        {"99999999999,1", {Akita}, true},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps a warning of one text from counting for the next.
        LogCapture capture;
        PlayerPrefs::SetString("__COMPANIONTYPEKEY__", c.text);
        CD character;
        character.LoadFromStorage();
        EXPECT_EQ(character.Companions(), c.expected) << '"' << c.text << '"';
        EXPECT_EQ(capture.Contains(Level::Warning, "__COMPANIONTYPEKEY__"), c.warns) << '"' << c.text << '"';
    }
}

TEST_F(PlayerRecordsTest, AddCompanionStoresTheListOnceForEachNewCompanion) {
    CD character;
    character.LoadFromStorage();
    int successes = 0;
    // Counts how often an addition is reported as successful; a companion already owned must not
    // be reported.
    const auto count = [&] { ++successes; };

    character.AddCompanion(CD::CompanionTypes::Corgi, count);
    EXPECT_EQ(PlayerPrefs::GetString("__COMPANIONTYPEKEY__"), "0");
    character.AddCompanion(CD::CompanionTypes::Akita, count);
    character.AddCompanion(CD::CompanionTypes::Corgi, count);  // already owned: nothing
    character.AddCompanion(CD::CompanionTypes::Corgi);         // no callback given
    // The list is stored in the order of addition, and the two repeated calls left no second 0 in
    // it.
    EXPECT_EQ(PlayerPrefs::GetString("__COMPANIONTYPEKEY__"), "0,1");
    EXPECT_EQ(successes, 2);
    EXPECT_TRUE(character.HasCompanion(CD::CompanionTypes::Akita));
    EXPECT_FALSE(character.IsSlotEmpty<CD::CompanionTypes>());
}

TEST_F(PlayerRecordsTest, SetSlotFillsTheSlotOfTheItemsTypeAndRefusesNoItem) {
    CD character;
    character.LoadFromStorage();
    int successes = 0;
    // The type of the item picks the slot, not its number: Cape is stored as 1, as are the first
    // items of other slots, yet only the back slot is filled.
    character.SetSlot(CD::SlotItem(CD::BackSlotTypes::Cape), [&] { ++successes; });
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(character.BackSlotType(), CD::BackSlotTypes::Cape);
    EXPECT_EQ(PlayerPrefs::GetInt("__BACKSLOTTYPEKEY__"), 1);
    EXPECT_FALSE(character.IsSlotEmpty<CD::BackSlotTypes>());
    EXPECT_TRUE(character.IsSlotEmpty<CD::FeetSlotTypes>()) << "Boxing of another slot type is another slot";

    LogCapture capture;
    // An empty item is refused with a logged error, and the callback stays silent, so the count
    // remains at 1.
    character.SetSlot(std::nullopt, [&] { ++successes; });
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(capture.Contains(Level::Error, "NotSuitableItem"));
}

}  // namespace
}  // namespace game
