#pragma once
// Applies the configuration in use (RCManager::CurrentConfig, read through RCManager's typed
// reads, so with none every key takes its default): the game keys into GameConfig, the ad keys
// into the ad layer and RCDefaultValues, and after a fetched configuration the ids in use to
// analytics, the user properties and attribution. Every apply ends with the ad layer's
// Restart(), the only path that starts the ad-mediation SDK. Also holds the attribute records
// sent with every fetch.
//
// ApplyConfiguration(isStartupApply, isAppResumeApply):
//   start-up apply (true, false); first fetched apply (false, false); later fetched apply
//   (false, true): a later one leaves the game keys alone.
//
// Game keys (ApplySettingsOnApplicationStart), in this order:
//   "MGConfigs"                quoted list of Type|key_value:key_value items -> SetMiniGameConfig
//   "LevelOrder"               quoted list of [front digits]LevelName[end digits] items -> level,
//                              front and end orders, all three or none
//   "PrimaryMoneyBubbleGames", "SecondaryMoneyBubbleGames", "KeyUsingGames" (quoted lists)
//   "CanShowKeySlotsOverlay"   flag, default the current value, always written
//   "TutorialHandGames"        quoted list
//   "RateUsShowInEachXCall", "ShowRateUsAfterLevel" (int, applied when >= 0)
//   "GameDescriptions"         flag, default the current value, always written
//   "FTRLCAFReward" (int), "RLCGAFReward" (float), "ShowHeavenShopMetaAfterLevel",
//   "ShowHellShopMetaAfterLevel" (int): applied when >= 0
//   "CanShowSagaMap"           flag, always written
//   "GamesHavingToolset"       quoted list
// Ad keys: "InterstitialRequestGaps", "RewardedRequestGaps" (plain comma lists; empty: the
// defaults asset's), "AU_B", "AU_I", "AU_R" (the id of entry 0 of the banner, interstitial,
// rewarded ad-unit list of the active ad-unit configuration; its name is kept),
// "InterstitialShowGap" (int, default 15, into RCDefaultValues), "IsMopubEnabled" (flag, default
// the asset's).
// After a fetched apply: user properties QV_ConfigInCache and QV_ConfigApplied, the event
// "ConfigTag" ("InCacheConfig", "AppliedConfig", "CountryCode"), and the attribution event with
// the root's RemoteConfigToken and the pairs ("CT", id in use), ("AV", application version).
//
// Quoted lists are read item by item (OrvikConfig::Utilities::CSVToStringArray): every double
// quote at the ends goes, the rest is split on `","`, and empty items stay, so "" is a list of one
// empty item (a game-type list of it switches its feature off) and a single unquoted value is one
// item. A list key that is absent or empty is left alone (the list keeps its value).
//
// Malformed values are logged as errors, and skipped; everything else of the apply still runs,
// the restart included:
// - "MGConfigs": an item without '|', with a type that names no mini-game kind (exact member
//   name), or a pair without '_' logs "Remote Config Parse Error in \"<item>\"" and the next item
//   follows; options already set from that item stay. A value keeps only the text up to its
//   first '_' (further pieces are dropped);
// - "LevelOrder": an empty or unknown level name, or digits beyond the int range, logs "Remote
//   LevelIDs are mismatched! Please Try Updating The Application" (the item follows on an
//   information line) and no list changes;
// - numbers that are empty, not numbers or out of range are logged by the typed read and count
//   as absent;
// - a gap piece that is not a whole number reads 0, logged by the list parser; the other pieces
//   stay, negative ones included;
// - an "AU_*" id for an empty ad-unit list is logged and skipped;
// - without an installed ad layer the ad calls are skipped with a warning.
// Main thread only.

#include <nlohmann/json.hpp>

#include <string>

namespace OrvikConfig {

class RCClientSetup {
public:
    struct AppAttributes {
        std::string CurrentConfigID;
        int DaysPassedFromLastLogin = 0;
        bool IsFirstSession = false;
        float TotalSpentHoursInGame = 0;
        int CGI = 0;
        int BuildNumber = 0;
        int TotalInterstitialShown = 0;
        int TotalRewardedShown = 0;

        nlohmann::json ToJson() const;
    };
    struct UserAttributes {
        nlohmann::json ToJson() const { return nlohmann::json::object(); }
    };

    explicit RCClientSetup(AppAttributes appAttributes) : appAttributes(std::move(appAttributes)) {}

    AppAttributes appAttributes;
    UserAttributes userAttributes() const { return {}; }

    void ApplyConfiguration(bool isStartupApply, bool isAppResumeApply);
    void ApplySettingsOnApplicationStart();
    void ApplySettingsOnApplicationResumed() {}
};

}  // namespace OrvikConfig
