// Applying a configuration: the game keys into GameConfig, the ad keys into the ad layer and the
// defaults asset, the reports after a fetched apply, and the restart that ends every apply.
#include "remoteconfig/RCClientSetup.h"

#include <gtest/gtest.h>

#include "core/config/GameConfig.h"
#include "engine/log/LogCapture.h"
#include "remoteconfig/IPLocation.h"
#include "remoteconfig/RCDefaultValues.h"
#include "remoteconfig/RCManager.h"
#include "tests/remoteconfig/support/RemoteConfigFixture.h"

namespace {

using engine::log::Level;
using game::GameConfig;
using game::LevelIDs;
using OrvikConfig::RCClientSetup;
using OrvikConfig::RCDefaultValues;
using OrvikConfig::RCManager;
using OrvikConfig::RuntimeConfig;

// Members are built in the order they are declared, so the services exist before setup is created
// and outlive it. The tests read the results from GameConfig, RCDefaultValues and the recording
// services.
class RCClientSetupTest : public ::testing::Test {
protected:
    rc_test::ServicesFixture services;
    RCClientSetup setup{RCClientSetup::AppAttributes{}};

    // Puts a configuration with these keys (a JSON object's members) in use.
    static void Use(const std::string& keys) {
        // The keys come without their outer braces: "A":1 becomes {"configs":{"A":1}}.
        auto config = RuntimeConfig::Parse("{\"configs\":{" + keys + "}}");
        // A failed ASSERT leaves only this helper, not the test that called it, and the
        // configuration in use then stays as it was.
        ASSERT_TRUE(config.has_value()) << keys;
        RCManager::CurrentConfig = std::optional<RuntimeConfig>(*config);
    }
};

TEST_F(RCClientSetupTest, WithoutAConfigurationOnlyTheSwitchesAreWrittenBackAndTheAdLayerRestarts) {
    // Taken before the apply, so the comparison below holds whatever the default lists contain.
    const auto levels = GameConfig::LevelOrder();
    const auto money = GameConfig::GamesHavingPrimaryMoneyBubble();
    // The switch is off by default, so finding it still on after the apply shows that it was kept
    // and not reset.
    GameConfig::SetCanShowSagaMap(true);
    // These values differ from one another, so each one can be recognised when it turns up in the
    // ad layer.
    RCDefaultValues::SetData({.InterstitalRequestGaps = {1, 2},
                              .RewardedRequestGaps = {3},
                              .InterstitialShowGap = 30,
                              .IsMopubEnabled = false});

    setup.ApplyConfiguration(true, false);

    EXPECT_EQ(GameConfig::LevelOrder(), levels);
    EXPECT_EQ(GameConfig::GamesHavingPrimaryMoneyBubble(), money);
    EXPECT_TRUE(GameConfig::CanShowSagaMap());
    EXPECT_EQ(GameConfig::RateUsShowInEachXCall(), 14);
    // The 30 seeded above does not last: the apply leaves 15 here, while the request gaps and the
    // Mopub switch reach the ad layer as seeded.
    EXPECT_EQ(RCDefaultValues::InterstitialShowGap(), 15);
    EXPECT_EQ(services.ads->interstitialGaps, (std::vector<int>{1, 2}));
    EXPECT_EQ(services.ads->rewardedGaps, (std::vector<int>{3}));
    EXPECT_EQ(services.ads->mopubEnabled, false);
    ASSERT_FALSE(services.ads->calls.empty());
    // The restart has to be the last call, after the gaps and the switch have been handed over.
    EXPECT_EQ(services.ads->calls.back(), "Restart");
    EXPECT_EQ(services.ads->Restarts(), 1);
    EXPECT_TRUE(services.analytics->EventsNamed("ConfigTag").empty());  // a start-up apply reports nothing
}

TEST_F(RCClientSetupTest, AValidConfigurationSetsEveryGameKey) {
    // List values are JSON strings that carry their own quotes: "\"C\",\"D\"" decodes to the text
    // "C","D", which is then split into C and D. Numbers and switches come both as plain JSON
    // values and as text, and both forms have to work.
    Use(R"("MGConfigs":"\"DeepCleaning|a_1:b_2\"", "LevelOrder":"\"1Aa2\",\"Ab\",\"3Ac\"",
           "PrimaryMoneyBubbleGames":"\"B\"", "SecondaryMoneyBubbleGames":"\"C\",\"D\"", "KeyUsingGames":"\"E\"",
           "CanShowKeySlotsOverlay":true, "TutorialHandGames":"\"F\"", "RateUsShowInEachXCall":0,
           "ShowRateUsAfterLevel":-1, "GameDescriptions":"false", "FTRLCAFReward":"7", "RLCGAFReward":2.5,
           "ShowHeavenShopMetaAfterLevel":5, "ShowHellShopMetaAfterLevel":1, "CanShowSagaMap":true,
           "GamesHavingToolset":"\"G\",\"AC\"")");
    setup.ApplyConfiguration(false, false);

    // In "DeepCleaning|a_1:b_2" the bar ends the game's name, the colon separates the options and
    // the underscore separates an option's key from its value.
    EXPECT_EQ(GameConfig::GetMiniGameConfig(game::MiniGameTypes::DeepCleaning),
              (GameConfig::MiniGameOptions{{"a", "1"}, {"b", "2"}}));
    EXPECT_EQ(GameConfig::LevelOrder(), (std::vector<LevelIDs>{LevelIDs::Aa, LevelIDs::Ab, LevelIDs::Ac}));
    // Each level item may have digits before and after its name: "1Aa2" gives front 1, level Aa
    // and end 2. A side without digits becomes -1, so "Ab" gives -1 and -1, and "3Ac" gives 3 and
    // -1. All three lists keep one entry per level and can be read by the same index.
    EXPECT_EQ(GameConfig::FrontMicroGameOrder(), (std::vector<int>{1, -1, 3}));
    EXPECT_EQ(GameConfig::EndMicroGameOrder(), (std::vector<int>{2, -1, -1}));
    EXPECT_EQ(GameConfig::GamesHavingPrimaryMoneyBubble(), (std::vector<std::string>{"B"}));
    EXPECT_EQ(GameConfig::GamesHavingSecondaryMoneyBubble(), (std::vector<std::string>{"C", "D"}));
    EXPECT_EQ(GameConfig::GamesHavingKeyBubble(), (std::vector<std::string>{"E"}));
    EXPECT_TRUE(GameConfig::CanShowKeySlotsOverlay());
    EXPECT_EQ(GameConfig::GamesHavingTutorialHand(), (std::vector<std::string>{"F"}));
    EXPECT_EQ(GameConfig::RateUsShowInEachXCall(), 0);  // 0 counts, -1 does not
    // The remote -1 is ignored, so the default 6 stays.
    EXPECT_EQ(GameConfig::ShowRateUsAfterLevel(), 6);
    // The value came as the text "false", not as a JSON boolean, and still switches the
    // descriptions off.
    EXPECT_FALSE(GameConfig::IsDescriptionsActive());
    EXPECT_EQ(GameConfig::FirstRequiredLevelCompleteAmountToGetReward(), 7);
    EXPECT_FLOAT_EQ(GameConfig::RequiredAmountGrowthRate(), 2.5f);
    // The level is stored one lower than it is sent: 5 becomes 4 here, and 1 becomes 0 for the
    // other shop.
    EXPECT_EQ(GameConfig::ShowHeavenShopMetaAfterLevel(), 4);
    EXPECT_EQ(GameConfig::ShowHellShopMetaAfterLevel(), 0);
    EXPECT_TRUE(GameConfig::CanShowSagaMap());
    EXPECT_EQ(GameConfig::GamesHavingToolset(), (std::vector<std::string>{"G", "AC"}));
}

// A single bad item refuses the whole order, since dropping just that item would shift the levels
// after it.
TEST_F(RCClientSetupTest, LevelOrderIsAllOrNothing) {
    constexpr const char* kMismatch = "Remote LevelIDs are mismatched! Please Try Updating The Application";
    struct Case {
        const char* value;             // JSON text of the key's value
        std::vector<LevelIDs> levels;  // empty: the order stays as it was
        bool refused;                  // the mismatch error is logged once
    };
    // Empty text and a list with one empty item are different cases: the first is skipped without
    // an error, the second holds an item that names no level and is refused with one.
    const Case cases[] = {
        {R"("\"Ab7xyz\"")", {LevelIDs::Ab}, false},  // text after the end digits is ignored
        {R"("Ab")", {LevelIDs::Ab}, false},          // a single unquoted value is one item
        {R"("\"Aa\",\"AHa\",\"Ab\"")", {}, true},    // a name that is no level
        {R"("\"Aa\",\"\",\"Ab\"")", {}, true},       // an empty item
        {R"("\"\"")", {}, true},                     // one empty item
        {R"("\"99999999999Aa\"")", {}, true},        // a front value past the integer range
        {R"("\"12\"")", {}, true},                   // no name
        {R"("")", {}, false},                        // empty text: skipped
    };
    for (const auto& c : cases) {
        // Ea appears in none of the cases, so finding it afterwards can only mean that the old
        // order was kept.
        GameConfig::SetLevelOrder({LevelIDs::Ea});
        GameConfig::SetFrontMicroGameOrder({0});
        Use(std::string("\"LevelOrder\":") + c.value);
        // A new capture for each case keeps an error of an earlier case out of this count.
        engine::log::LogCapture capture;
        setup.ApplySettingsOnApplicationStart();
        const auto expected = c.levels.empty() ? std::vector<LevelIDs>{LevelIDs::Ea} : c.levels;
        EXPECT_EQ(GameConfig::LevelOrder(), expected) << c.value;
        // A refused or skipped value must leave the front list alone too. If only one of the lists
        // changed, their entries would no longer belong to the same levels.
        if (c.levels.empty()) {
            EXPECT_EQ(GameConfig::FrontMicroGameOrder(), std::vector<int>{0}) << c.value;
        }
        // The count tells a refused value from a skipped one, which the unchanged order alone
        // cannot do.
        EXPECT_EQ(capture.Count(Level::Error, kMismatch), c.refused ? 1 : 0) << c.value;
    }
}

// Unlike the level order, this list is taken item by item, and even a partly bad item keeps the
// options read before the fault.
TEST_F(RCClientSetupTest, MiniGameOptionsKeepWhatParsedAndNameTheBadItem) {
    // Five items: an option without a value, a number in place of the game's name, an empty item,
    // an option with a third piece, and a name without options.
    Use(R"("MGConfigs":"\"DeepCleaning|a_1:b\",\"5|c_1\",\"\",\"VaseClean|d_1_2\",\"Bad\"")");
    engine::log::LogCapture capture;
    setup.ApplySettingsOnApplicationStart();
    // a_1 was read before the bad piece b, so it stays.
    EXPECT_EQ(GameConfig::GetMiniGameConfig(game::MiniGameTypes::DeepCleaning),
              (GameConfig::MiniGameOptions{{"a", "1"}}));
    // From d_1_2 the key d and the value 1 are kept; the third piece is not part of the value.
    EXPECT_EQ(GameConfig::GetMiniGameConfig(game::MiniGameTypes::VaseClean),
              (GameConfig::MiniGameOptions{{"d", "1"}}));
    // The error quotes the whole item, not just the piece b that failed, so the item can be found
    // in the remote value.
    EXPECT_EQ(capture.Count(Level::Error, "Remote Config Parse Error in \"DeepCleaning|a_1:b\""), 1);
    EXPECT_EQ(capture.Count(Level::Error, "Remote Config Parse Error in \"5|c_1\""), 1);
    EXPECT_EQ(capture.Count(Level::Error, "Remote Config Parse Error in \"\""), 1);  // the empty item
    EXPECT_EQ(capture.Count(Level::Error, "Remote Config Parse Error in \"Bad\""), 1);
}

// The value has no inner quotes here, yet gives the same two options as the quoted form in the
// test of all game keys.
TEST_F(RCClientSetupTest, AnUnquotedMiniGameOptionsValueIsOneItem) {
    Use(R"("MGConfigs":"DeepCleaning|a_1:b_2")");
    setup.ApplySettingsOnApplicationStart();
    EXPECT_EQ(GameConfig::GetMiniGameConfig(game::MiniGameTypes::DeepCleaning),
              (GameConfig::MiniGameOptions{{"a", "1"}, {"b", "2"}}));
}

// The game-type lists read every form item by item: nothing is refused, an empty item stays.
TEST_F(RCClientSetupTest, GameTypeListsReadEveryFormItemByItem) {
    struct Case {
        const char* value;  // JSON text of "KeyUsingGames"
        std::vector<std::string> games;
    };
    const Case cases[] = {
        {R"("\"E\",\"L\"")", {"E", "L"}},
        {R"("\"\"")", {""}},    // one empty item: no game shows key bubbles
        {R"("E")", {"E"}},      // a single unquoted value
        {R"("E,L")", {"E,L"}},  // unquoted commas do not split
        {R"("\"E\",\"\",\"L\"")", {"E", "", "L"}},
        {R"("\"E\",\"L")", {"E", "L"}},  // every quote at the ends goes
    };
    for (const auto& c : cases) {
        // X is in none of the cases, so each expected list shows that the old one was replaced and
        // not added to.
        GameConfig::SetKeyUsingGames({"X"});
        Use(std::string("\"KeyUsingGames\":") + c.value);
        setup.ApplySettingsOnApplicationStart();
        EXPECT_EQ(GameConfig::GamesHavingKeyBubble(), c.games) << c.value;
    }
    // E is allowed first, so the check below can fail if the remote list is ignored. A list with
    // one empty item replaces it with a name that E does not match, which is how a remote value
    // can switch the bubble off.
    GameConfig::SetPrimaryMoneyBubbleGames({"E"});
    Use(R"("PrimaryMoneyBubbleGames":"\"\"")");
    setup.ApplySettingsOnApplicationStart();
    EXPECT_FALSE(GameConfig::CanGameShowPrimaryMoneyBubble("E"));
}

// A gap piece that is not a whole number reads 0 with the parser's error; the other pieces stay.
TEST_F(RCClientSetupTest, GapListsReadEachPiece) {
    constexpr const char* kBadPiece = "[CSVToIntegerArray] Comma Separated Values are not in a valid format!";
    struct Case {
        const char* value;  // JSON text of "InterstitialRequestGaps"
        std::vector<int> gaps;
        int errors;
    };
    // A sign and a leading space are accepted. In "6,,1.5" the empty piece and the fraction each
    // read 0 and each log one error, so the list keeps its three places. The last case expects the
    // gaps read while this table is built, so the gaps applied by the cases before it must not
    // stick in the defaults asset.
    const Case cases[] = {
        {R"("6,x,36")", {6, 0, 36}, 1},
        {R"("-5,10")", {-5, 10}, 0},
        {R"(" 7")", {7}, 0},
        {R"("6,,1.5")", {6, 0, 0}, 2},
        {R"("")", RCDefaultValues::InterstitialRequestGaps(), 0},
    };
    for (const auto& c : cases) {
        Use(std::string("\"InterstitialRequestGaps\":") + c.value);
        // Starts after Use, so it holds only what this case's apply logs.
        engine::log::LogCapture capture;
        setup.ApplyConfiguration(true, false);
        EXPECT_EQ(services.ads->interstitialGaps, c.gaps) << c.value;
        EXPECT_EQ(capture.Count(Level::Error, kBadPiece), c.errors) << c.value;
    }
}

// Each bad value is logged with what failed, skipped, and the rest of the apply still runs.
TEST(RCClientSetup, MalformedRemoteValuesAreLoggedWithTheItemAndSkipped) {
    struct Case {
        const char* name;
        const char* keys;
        // Text that the error has to contain: the key's name where the value is empty, otherwise
        // the value or item that could not be read.
        const char* logged;
        // Called after the apply; true means that the key still has its default, such as 14 calls,
        // level 6 or a growth rate of 1.5.
        std::function<bool()> unchanged;
    };
    const Case cases[] = {
        {"empty", R"("RateUsShowInEachXCall":"")", "\"RateUsShowInEachXCall\"",
         [] { return GameConfig::RateUsShowInEachXCall() == 14; }},
        {"not a number", R"("ShowRateUsAfterLevel":"six")", "six",
         [] { return GameConfig::ShowRateUsAfterLevel() == 6; }},
        {"overflow", R"("FTRLCAFReward":"99999999999")", "99999999999",
         [] { return GameConfig::FirstRequiredLevelCompleteAmountToGetReward() == 4; }},
        {"float not a number", R"("RLCGAFReward":"fast")", "fast",
         [] { return GameConfig::RequiredAmountGrowthRate() == 1.5f; }},
        {"unknown mini-game name", R"("MGConfigs":"\"NoSuchGame|a_1\"")", "NoSuchGame|a_1",
         [] { return !GameConfig::GetMiniGameConfig(game::MiniGameTypes::DeepCleaning).has_value(); }},
    };
    for (const auto& c : cases) {
        rc_test::ServicesFixture fresh;  // every case on the defaults
        // A valid key is added to each bad one, to show that the apply carries on past the error.
        auto config =
            RuntimeConfig::Parse("{\"configs\":{" + std::string(c.keys) + R"(, "CanShowSagaMap":true}})");
        ASSERT_TRUE(config.has_value()) << c.name;
        RCManager::CurrentConfig = std::optional<RuntimeConfig>(*config);
        engine::log::LogCapture capture;
        RCClientSetup(RCClientSetup::AppAttributes{}).ApplyConfiguration(false, false);
        EXPECT_TRUE(c.unchanged()) << c.name;
        EXPECT_TRUE(capture.Contains(Level::Error, c.logged)) << c.name;
        EXPECT_TRUE(GameConfig::CanShowSagaMap()) << c.name;  // the other keys still apply
        // One bad game key must not keep the ad layer from its restart, nor from getting the
        // default gaps checked below.
        EXPECT_EQ(fresh.ads->Restarts(), 1) << c.name;
        EXPECT_EQ(fresh.ads->interstitialGaps, RCDefaultValues::InterstitialRequestGaps()) << c.name;
    }
}

TEST_F(RCClientSetupTest, AdKeysReplaceTheFirstUnitIdBeforeTheRestart) {
    auto& units = Vantora::Qarvel::Qarvel::MoPubAdManagerConfig.Mutable();
    // Two units, to show that only the first one's id is replaced; the rewarded list is emptied so
    // that its key has no unit to go to.
    units.InterstitialAdUnits = {{"main", "old-id"}, {"second", "id-2"}};
    units.RewardedAdUnits.clear();
    // The space after the comma in "5, 10" is accepted, and the gaps arrive as 5 and 10.
    Use(R"("AU_I":"new-id", "AU_R":"lost-id", "InterstitialRequestGaps":"5, 10", "InterstitialShowGap":40,
           "IsMopubEnabled":false)");
    engine::log::LogCapture capture;
    setup.ApplyConfiguration(false, true);

    ASSERT_EQ(services.ads->Restarts(), 1);
    // The recorded copy shows the units as they were when the restart came. Reading the live
    // configuration here would also pass if the id were replaced only afterwards.
    const auto& atRestart = services.ads->configAtRestart.front();
    // The name stays and only the id changes, so "main" now goes with "new-id".
    EXPECT_EQ(atRestart.InterstitialAdUnits[0].name, "main");
    EXPECT_EQ(atRestart.InterstitialAdUnits[0].id, "new-id");
    EXPECT_EQ(atRestart.InterstitialAdUnits[1].id, "id-2");
    EXPECT_TRUE(capture.Contains(Level::Warning, "\"AU_R\""));  // empty list: skipped, the apply goes on
    EXPECT_EQ(services.ads->interstitialGaps, (std::vector<int>{5, 10}));
    // The show gap is read back from the defaults asset, while the request gaps and the Mopub
    // switch are read from the ad layer.
    EXPECT_EQ(RCDefaultValues::InterstitialShowGap(), 40);
    EXPECT_EQ(services.ads->mopubEnabled, false);
}

TEST_F(RCClientSetupTest, ALaterFetchedApplyLeavesTheGameKeysAndReportsTheIds) {
    // Two game keys and one ad key in the same configuration, so one apply shows which kind is
    // taken and which is left.
    Use(R"("KeyUsingGames":"\"E\"", "CanShowSagaMap":true, "InterstitialShowGap":20)");
    // The two ids differ, so a report that mixed up the cached and the applied configuration would
    // be noticed.
    RCManager::InCacheConfigId = std::string("cfg-old");
    RCManager::UsingConfigId = std::string("cfg-new");
    Vantora::Qarvel::IPLocation::IPLocation::SetData({"success", "DE"});
    Vantora::Qarvel::Qarvel::Instance()->QV_AppTrackingConfig.RemoteConfigToken = "rc-token";

    // The second flag is what sets this apply apart: with false the same kind of game keys are
    // written, with true they are left alone and the ids are reported.
    setup.ApplyConfiguration(false, true);

    // Still the defaults, although the configuration names E and switches the map on.
    EXPECT_TRUE(GameConfig::GamesHavingKeyBubble().empty());
    EXPECT_FALSE(GameConfig::CanShowSagaMap());
    EXPECT_EQ(RCDefaultValues::InterstitialShowGap(), 20);
    const auto tags = services.analytics->EventsNamed("ConfigTag");
    ASSERT_EQ(tags.size(), 1u);
    // The country comes from the stored lookup data set above, so no request is needed for the
    // report.
    EXPECT_EQ(tags[0].parameters, (Vantora::Qarvel::EventParameters{{"InCacheConfig", std::string("cfg-old")},
                                                                    {"AppliedConfig", std::string("cfg-new")},
                                                                    {"CountryCode", std::string("DE")}}));
    ASSERT_EQ(services.attribution->TrackedEvents().size(), 1u);
    const auto& tracked = services.attribution->TrackedEvents()[0];
    // The attribution event takes its token from the app's tracking settings, not from the remote
    // configuration.
    EXPECT_EQ(tracked.EventToken(), "rc-token");
    // A flat list in which each key is followed by its value; only the applied id is sent here,
    // not the cached one.
    EXPECT_EQ(tracked.CallbackList(), (std::vector<std::string>{"CT", "cfg-new", "AV", "1.0.0"}));
    EXPECT_EQ(services.ads->Restarts(), 1);
}

}  // namespace
