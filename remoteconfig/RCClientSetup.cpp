/*
 * Turns the text values of the current configuration into calls on GameConfig, the ad layer and
 * the reporting services. ApplyConfiguration runs the game keys unless it is told that this is a
 * resume apply, then the ad keys, then the reports for a fetched configuration, and restarts the
 * ad layer last. The helpers fetch their text through RCManager and keep no state, so whatever
 * carries over from one apply to the next lives in GameConfig, RCDefaultValues and the ad-unit
 * configuration.
 */
#include "remoteconfig/RCClientSetup.h"

#include <cctype>
#include <optional>
#include <string_view>
#include <vector>

#include "core/config/GameConfig.h"
#include "core/dev/ApplicationVersion.h"
#include "engine/log/Log.h"
#include "remoteconfig/IPLocation.h"
#include "remoteconfig/RCDefaultValues.h"
#include "remoteconfig/RCManager.h"
#include "remoteconfig/Utilities.h"
#include "services/ads/IAdManager.h"
#include "services/analytics/QV_AnalyticsUtility.h"
#include "services/attribution/QV_AppTrackingAnalyticUtility.h"
#include "services/root/Qarvel.h"
#include "services/userproperties/FirebaseUserProperties.h"

namespace OrvikConfig {

namespace {

using game::GameConfig;
using Vantora::Qarvel::Qarvel;

constexpr const char* kLevelOrderError =
    "Remote LevelIDs are mismatched! Please Try Updating The Application";

// Item text comes from the remote configuration, so it goes through SanitizeForLog before it is
// put into a log line.
std::string Safe(std::string_view text) {
    return Utilities::SanitizeForLog(text);
}

// The items of a quoted list key ("A","B"), as CSVToStringArray reads them: empty items stay, a
// single unquoted value is one item and "" is one empty item. None when the key is absent or
// empty.
std::optional<std::vector<std::string>> ReadQuotedList(const char* key) {
    const std::string text = RCManager::GetStringSetting(key, "");
    // The test is on the raw text: a value of two quote characters is not empty, so it reaches the
    // parser and can replace a list with one empty item.
    if (text.empty()) return std::nullopt;
    return Utilities::CSVToStringArray(text);
}

// An item "T|a_1:b_2", with T a valid type name, ends in two calls: SetMiniGameConfig(T, "a", "1")
// and SetMiniGameConfig(T, "b", "2"). Each pair is written as soon as it is read.
void ApplyMiniGameConfigs() {
    const auto items = ReadQuotedList("MGConfigs");
    if (!items) return;
    for (const std::string& item : *items) {
        bool failed = false;
        const auto parts = Utilities::Split(item, "|");
        std::optional<game::MiniGameTypes> type;
        // The size test must come first, because it guards parts[0] here and parts[1] below. The
        // assignment inside the condition means that type holds a value whenever the else branch
        // runs.
        if (parts.size() < 2 || !(type = game::TryParseMiniGameType(parts[0]))) {
            failed = true;
        } else {
            for (std::string_view pair : Utilities::Split(parts[1], ":")) {
                const auto pieces = Utilities::Split(pair, "_");
                if (pieces.size() < 2) {
                    failed = true;
                    break;
                }
                GameConfig::SetMiniGameConfig(*type, std::string(pieces[0]), std::string(pieces[1]));
            }
        }
        if (failed) engine::log::Error("Remote Config Parse Error in \"{}\"", Safe(item));
    }
}

// One parsed "LevelOrder" item; front and end are -1 when the item has no digits on that side.
struct LevelOrderItem {
    game::LevelIDs level;
    int front;
    int end;
};

// Reads a run of decimal digits at `pos`; -1 when there is none, none on overflow.
std::optional<int> DigitRun(std::string_view item, std::size_t& pos) {
    // The cast to unsigned char in the loop below matters: std::isdigit is undefined for negative
    // values, which a plain char gives for non-ASCII bytes where char is signed.
    const std::size_t start = pos;
    while (pos < item.size() && std::isdigit(static_cast<unsigned char>(item[pos]))) ++pos;
    // This -1 is a present value, so a caller's test for an empty optional lets missing digits
    // through and rejects the item only on a failed number.
    if (pos == start) return -1;
    int value = 0;
    if (!Utilities::TryParseInt(item.substr(start, pos - start), value)) return std::nullopt;
    return value;
}

// Walks the item once, with pos shared by the three steps: "12Abc3" gives front 12, name "Abc" and
// end 3, while "Abc" alone gives -1 on both sides.
std::optional<LevelOrderItem> ParseLevelOrderItem(std::string_view item) {
    std::size_t pos = 0;
    const auto front = DigitRun(item, pos);
    if (!front) return std::nullopt;
    // The name runs up to the next digit, so the text compared with the level names never holds a
    // digit itself.
    const std::size_t nameStart = pos;
    while (pos < item.size() && !std::isdigit(static_cast<unsigned char>(item[pos]))) ++pos;
    const std::string_view name = item.substr(nameStart, pos - nameStart);
    if (name.empty()) return std::nullopt;
    const auto level = game::TryParseLevelID(name);
    if (!level) return std::nullopt;
    const auto end = DigitRun(item, pos);
    if (!end) return std::nullopt;
    return LevelOrderItem{*level, *front, *end};
}

void ApplyLevelOrder() {
    const auto items = ReadQuotedList("LevelOrder");
    if (!items) return;
    // The three vectors are parallel: index i of each belongs to the same item, so they must grow
    // together. Items "1A" and "B4", if A and B are levels, give fronts {1, -1} and ends {-1, 4}.
    std::vector<game::LevelIDs> levels;
    std::vector<int> fronts;
    std::vector<int> ends;
    for (const std::string& item : *items) {
        const auto parsed = ParseLevelOrderItem(item);
        if (!parsed) {
            engine::log::Error("{}", kLevelOrderError);
            engine::log::Info("Remote config key \"LevelOrder\": the item \"{}\" names no level", Safe(item));
            return;
        }
        levels.push_back(parsed->level);
        fronts.push_back(parsed->front);
        ends.push_back(parsed->end);
    }
    // The setters run only after the whole list has parsed; calling them inside the loop would
    // leave a half-built order behind when a later item fails.
    GameConfig::SetLevelOrder(std::move(levels));
    GameConfig::SetFrontMicroGameOrder(std::move(fronts));
    GameConfig::SetEndMicroGameOrder(std::move(ends));
}

template <class Setter>
void ApplyList(const char* key, Setter setter) {
    // The setter runs only when the key has text, and it receives the list by move.
    if (auto items = ReadQuotedList(key)) setter(std::move(*items));
}

template <class Setter>
void ApplyIfNotNegative(const char* key, Setter setter) {
    // The default of -1 makes an absent key fail the test below, while 0 passes it and is applied
    // as a real value.
    const int value = RCManager::GetIntSetting(key, -1);
    if (value >= 0) setter(value);
}

// A gap list in the plain comma-separated form; a piece that is not a whole number reads 0 (the
// parser logs it). The built-in gaps when the key is absent or empty.
std::vector<int> ReadGaps(const char* key, std::vector<int> defaults) {
    const std::string text = RCManager::GetStringSetting(key, "");
    if (text.empty()) return defaults;
    // "5,x,20" becomes {5, 0, 20}: a bad piece keeps its place, so the later gaps do not move up.
    return Utilities::CSVToIntegerArray(text);
}

void ReplaceAdUnitId(const char* key, std::vector<Vantora::Qarvel::MoPubAdManagerConfig::AdInfo>& units) {
    const std::string id = RCManager::GetStringSetting(key, "");
    if (id.empty()) return;
    if (units.empty()) {
        engine::log::Warn("Remote config key \"{}\": the ad-unit list is empty; the id is not used", key);
        return;
    }
    // A new entry is built from the old name before the assignment replaces the entry; entries
    // after the first stay as they are.
    units[0] = Vantora::Qarvel::MoPubAdManagerConfig::AdInfo(units[0].name, id);
}

}  // namespace

nlohmann::json RCClientSetup::AppAttributes::ToJson() const {
    // Each inner pair starts with a string, which is what makes nlohmann::json build an object
    // here and not an array of arrays. The strings are the attribute names that go out with the
    // fetch.
    return nlohmann::json{{"CurrentConfigID", CurrentConfigID},
                          {"DaysPassedFromLastLogin", DaysPassedFromLastLogin},
                          {"IsFirstSession", IsFirstSession},
                          {"TotalSpentHoursInGame", TotalSpentHoursInGame},
                          {"CGI", CGI},
                          {"BuildNumber", BuildNumber},
                          {"TotalInterstitialShown", TotalInterstitialShown},
                          {"TotalRewardedShown", TotalRewardedShown}};
}

// This can run twice in one session, for the start-up apply and for the first fetched one. A key
// missing from the second configuration keeps what the first run set, because lists and numbers
// are then skipped and flags default to their current value.
void RCClientSetup::ApplySettingsOnApplicationStart() {
    ApplyMiniGameConfigs();
    ApplyLevelOrder();
    ApplyList("PrimaryMoneyBubbleGames",
              [](auto v) { GameConfig::SetPrimaryMoneyBubbleGames(std::move(v)); });
    ApplyList("SecondaryMoneyBubbleGames",
              [](auto v) { GameConfig::SetSecondaryMoneyBubbleGames(std::move(v)); });
    ApplyList("KeyUsingGames", [](auto v) { GameConfig::SetKeyUsingGames(std::move(v)); });
    GameConfig::SetCanShowKeySlotsOverlay(
        RCManager::GetBoolSetting("CanShowKeySlotsOverlay", GameConfig::CanShowKeySlotsOverlay()));
    ApplyList("TutorialHandGames", [](auto v) { GameConfig::SetTutorialHandGames(std::move(v)); });
    ApplyIfNotNegative("RateUsShowInEachXCall", [](int v) { GameConfig::SetRateUsShowInEachXCall(v); });
    ApplyIfNotNegative("ShowRateUsAfterLevel", [](int v) { GameConfig::SetShowRateUsAfterLevel(v); });
    GameConfig::SetDescriptionStatus(
        RCManager::GetBoolSetting("GameDescriptions", GameConfig::IsDescriptionsActive()));
    ApplyIfNotNegative("FTRLCAFReward",
                       [](int v) { GameConfig::SetFirstRequiredLevelCompleteAmountForReward(v); });
    // Written out by hand because ApplyIfNotNegative reads whole numbers; the rule is the same,
    // with -1 standing for an absent key.
    if (const float growth = RCManager::GetFloatSetting("RLCGAFReward", -1.0f); growth >= 0.0f) {
        GameConfig::SetRequiredLCompleteAmountGrowthRateForReward(growth);
    }
    ApplyIfNotNegative("ShowHeavenShopMetaAfterLevel",
                       [](int v) { GameConfig::SetShowHeavenShopMetaAfterLevel(v); });
    ApplyIfNotNegative("ShowHellShopMetaAfterLevel",
                       [](int v) { GameConfig::SetShowHellShopMetaAfterLevel(v); });
    GameConfig::SetCanShowSagaMap(RCManager::GetBoolSetting("CanShowSagaMap", GameConfig::CanShowSagaMap()));
    ApplyList("GamesHavingToolset", [](auto v) { GameConfig::SetToolsetUsingGames(std::move(v)); });
}

void RCClientSetup::ApplyConfiguration(bool isStartupApply, bool isAppResumeApply) {
    if (!isAppResumeApply) ApplySettingsOnApplicationStart();

    const std::vector<int> interstitialGaps =
        ReadGaps("InterstitialRequestGaps", RCDefaultValues::InterstitialRequestGaps());
    const std::vector<int> rewardedGaps =
        ReadGaps("RewardedRequestGaps", RCDefaultValues::RewardedRequestGaps());

    // This is the live configuration, taken by reference, so the three replacements below change
    // it in place.
    auto& adUnits = Qarvel::MoPubAdManagerConfig.Mutable();
    ReplaceAdUnitId("AU_B", adUnits.BannerAdUnits);
    ReplaceAdUnitId("AU_I", adUnits.InterstitialAdUnits);
    ReplaceAdUnitId("AU_R", adUnits.RewardedAdUnits);
    // The copy must follow the replacements, or the root would keep the previous ids.
    if (auto root = Qarvel::Instance()) root->AndroidMoPubAdManagerConfig = adUnits;

    // Written on every apply, so without the key the show gap becomes 15, whatever the packaged
    // defaults gave.
    RCDefaultValues::SetInterstitialShowGap(RCManager::GetIntSetting("InterstitialShowGap", 15));

    const auto& adManager = Qarvel::AdManager();
    // The ad layer is tested here and again at the end, since the reports in between go out
    // without one too.
    if (adManager) {
        adManager->SetInterstitialParameters(interstitialGaps);
        adManager->SetRewardedVideoParameters(rewardedGaps);
        adManager->SetMopubStatus(
            RCManager::GetBoolSetting("IsMopubEnabled", RCDefaultValues::IsMopubEnabled()));
    }

    if (!isStartupApply) {
        using namespace Vantora::Qarvel;
        const std::string inCache = RCManager::InCacheConfigId;
        // The trailing underscore is needed because "using" is a keyword.
        const std::string using_ = RCManager::UsingConfigId;
        FirebaseUserProperties::SetQV_ConfigInCache(inCache);
        FirebaseUserProperties::SetQV_ConfigApplied(using_);
        EventParameters parameters;
        parameters.Add("InCacheConfig", EventValue(inCache));
        parameters.Add("AppliedConfig", EventValue(using_));
        // The country is whatever the lookup has delivered by now, so it is still "-" when the
        // reply has not come.
        parameters.Add("CountryCode", EventValue(IPLocation::IPLocation::Data().Country));
        QV_AnalyticsUtility::SendEventWithParameters("ConfigTag", std::move(parameters), false);
        std::string token;
        // Without a root the token stays empty and the event call is still made.
        if (auto root = Qarvel::Instance()) token = root->QV_AppTrackingConfig.RemoteConfigToken;
        QV_AppTrackingAnalyticUtility::SendAppTrackingAnalyticEvent(
            token, {{"CT", using_}, {"AV", std::string(game::ApplicationVersion)}});
    }

    if (adManager) {
        // The restart comes last so that the ad-unit ids, gaps and switch set above are in place
        // when the ad layer starts again.
        adManager->Restart();
    } else {
        engine::log::Warn(
            "Remote config applied without an ad layer: the ad settings and the restart are skipped");
    }
}

}  // namespace OrvikConfig
