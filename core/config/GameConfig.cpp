/*
 * Answers lookups on configured game data: which game types show a feature, each mini-game's
 * options, unlock orders and costs, and the level count needed for a reward. The queries share a
 * few file-local helpers that search lists, check indices and keep integer results in range. A
 * missing entry comes back as false, an empty optional, an empty string or -1. The setters store
 * through the same fields the queries read, and only the sensitivity setter raises an event.
 */
#include "core/config/GameConfig.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace game {
namespace {

bool Contains(const std::vector<std::string>& codes, std::string_view gameType) {
    return std::ranges::find(codes, gameType) != codes.end();
}

int SaturateToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Truncation toward zero; a value beyond the int range (or NaN) cannot be converted safely, so it
// saturates (NaN counts as 0).
std::int64_t TruncateSaturated(float value) {
    // NaN compares false with both bounds below, so without this test it would reach the cast,
    // which is undefined for it.
    if (std::isnan(value)) return 0;
    constexpr float kMax = 2147483648.0f;  // 2^31, the first float beyond int
    if (value >= kMax) return std::numeric_limits<int>::max();
    // Strictly less, because -2^31 is itself a valid int and converts exactly.
    if (value < -kMax) return std::numeric_limits<int>::min();
    return static_cast<std::int64_t>(value);
}

template <class T>
std::optional<T> At(const std::vector<T>& list, int index) {
    // An empty list rejects every index.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return std::nullopt;
    return list[static_cast<std::size_t>(index)];
}

}  // namespace

bool GameConfig::CanGameShowPrimaryMoneyBubble(std::string_view gameType) {
    return Contains(_gamesHavingPrimaryMoneyBubble, gameType);
}

bool GameConfig::CanGameShowSecondaryMoneyBubble(std::string_view gameType) {
    return Contains(_gamesHavingSecondaryMoneyBubble, gameType);
}

bool GameConfig::CanGameShowCollectableKeys(std::string_view gameType) {
    return Contains(_gamesHavingKeyBubble, gameType);
}

bool GameConfig::CanGameShowToolset(std::string_view gameType) {
    return Contains(_gamesHavingToolset, gameType);
}

bool GameConfig::CanGameTutorialHand(std::string_view gameType) {
    return Contains(_gamesHavingTutorialHand, gameType);
}

std::string GameConfig::GetMiniGameDescription(std::string_view miniGameLabel) {
    return std::string(defaults::MiniGameDescription(miniGameLabel).value_or(""));
}

// Returns a copy, so edits to the result don't reach the stored options.
std::optional<GameConfig::MiniGameOptions> GameConfig::GetMiniGameConfig(MiniGameTypes miniGameType) {
    const auto& configs = _miniGameConfigs.Get();
    const auto it = configs.find(miniGameType);
    if (it == configs.end()) return std::nullopt;
    return it->second;
}

void GameConfig::SetMiniGameConfig(MiniGameTypes miniGameType, std::string key, std::string value) {
    // A type with no options yet gets an empty map here first; an existing key has its value
    // replaced.
    _miniGameConfigs.Mutable()[miniGameType].insert_or_assign(std::move(key), std::move(value));
}

int GameConfig::GetCurrentRequiredLevelCompleteAmountForReward(int currentRewardLevel) {
    // Single precision on purpose: the product is rounded to float before truncation, so a rate
    // of 0.7 at reward level 10 grows by 7 (the double product of the same float is 6.99999988).
    const float growth = _requiredAmountGrowthRate.Get() * static_cast<float>(currentRewardLevel);
    // Summing in 64 bits can't overflow. With a first amount of 3, rate 0.5 and level 3, growth
    // 1.5 truncates to 1 and the result is 4.
    return SaturateToInt(std::int64_t{_firstRequiredLevelCompleteAmountToGetReward.Get()} +
                         TruncateSaturated(growth));
}

std::optional<GameConfig::RewardedItem> GameConfig::GetRewardedItemAtLevel(int index) {
    return At(_rewardedItemUnlockOrder.Get(), index);
}

std::optional<GameConfig::CompanionTypes> GameConfig::GetCompanionAtIndex(int index) {
    return At(_companionUnlockOrder.Get(), index);
}

int GameConfig::GetCompanionCostAtIndex(int index) {
    // -1 marks an index outside the list, so check for it before using the result as a price.
    return At(_companionUnlockCost.Get(), index).value_or(-1);
}

void GameConfig::SetShowHeavenShopMetaAfterLevel(int canShow) {
    // Stores one less than the argument: 5 becomes 4. Widening first keeps the smallest int from
    // overflowing.
    _showHeavenShopMetaAfterLevel = SaturateToInt(std::int64_t{canShow} - 1);
}

void GameConfig::SetShowHellShopMetaAfterLevel(int canShow) {
    _showHellShopMetaAfterLevel = SaturateToInt(std::int64_t{canShow} - 1);
}

void GameConfig::SetSensitivity(float sensitivity) {
    if (sensitivity == _sensitivity.Get()) return;
    _sensitivity = sensitivity;
    // Raised after the store, so handlers that read the setting see the new value.
    SensitivityChanged.Raise();
}

}  // namespace game
