#pragma once
// The game's static tuning: the level order and the front offers per level, which game types
// show money bubbles, keys, the tool set or the tutorial hand, the mini-game descriptions, the
// reward meter's growth, the rate-us thresholds, the chest money ranges and the shop switches.
//
// Every value starts on its built-in default (GameConfigDefaults.h); the remote configuration
// overwrites part of it through the setters at start-up, before the main scene loads. The
// changeable values are `engine::StaticValue`s, so each new world starts on the defaults again;
// values that nothing may change are constants. Nothing here is stored.
//
// Lists are handed out as copies: a reader that keeps one does not see later changes and cannot
// change the configuration through it. The setters take what they are given without checks (an
// empty sequence empties the list); game-type codes compare exactly (case-sensitive).
//
// Choices beyond the plain table:
// - The unlock orders and costs are copied in like every other list (nothing shares the caller's
//   array); indexed lookups answer none (or -1 for a cost) for any index outside the list,
//   negative ones included.
// - The reward-meter growth is computed in float, as the tuning is defined; a remote value whose
//   product leaves the int range saturates instead of being undefined. The shop level numbers
//   saturate the same way when turned into indexes.
// - A code without a description ("AG", or anything unknown) reads as the empty text, which the
//   description overlay shows as "no description".
//
// A game-type code is a level identifier's name without its last letter ("E" for Ea, "AC" for
// ACb). Main thread only.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/GameConfigDefaults.h"
#include "core/config/LevelIDs.h"
#include "core/config/MiniGameTypes.h"
#include "core/data/CharacterData.h"
#include "engine/core/WorldStatic.h"

namespace game {

class GameConfig {
public:
    // The options of one mini-game type, key -> value.
    using MiniGameOptions = std::map<std::string, std::string, std::less<>>;
    // One entry of the reward meter's item order: a value of one of the character slots.
    using RewardedItem = CharacterData::SlotItem;
    using CompanionTypes = CharacterData::CompanionTypes;

    GameConfig() = delete;

    // Raised by SetSensitivity when the value changes.
    static inline engine::StaticEvent<> SensitivityChanged;

    // --- Read access ---------------------------------------------------------------------------

    static std::vector<LevelIDs> LevelOrder() { return _levelOrder; }
    static std::vector<int> FrontMicroGameOrder() { return _frontMicroGameOrder; }
    static std::vector<int> EndMicroGameOrder() { return _endMicroGameOrder; }
    static std::vector<std::string> GamesHavingPrimaryMoneyBubble() { return _gamesHavingPrimaryMoneyBubble; }
    static std::vector<std::string> GamesHavingSecondaryMoneyBubble() {
        return _gamesHavingSecondaryMoneyBubble;
    }
    static std::vector<std::string> GamesHavingKeyBubble() { return _gamesHavingKeyBubble; }
    static std::vector<std::string> GamesHavingToolset() { return _gamesHavingToolset; }
    static std::vector<std::string> GamesHavingTutorialHand() { return _gamesHavingTutorialHand; }

    static bool CanShowKeySlotsOverlay() { return _canShowKeySlotsOverlay; }
    static bool CanShowSagaMap() { return _canShowSagaMap; }
    // The themed shops' switches: off in this build (no stored or remote value turns them on);
    // tests and development tools switch them on.
    static bool CanShowHeavenShopMeta() { return _canShowHeavenShopMeta; }
    static bool CanShowHellShopMeta() { return _canShowHellShopMeta; }
    // Level indexes (not numbers); -1 by default.
    static int ShowHeavenShopMetaAfterLevel() { return _showHeavenShopMetaAfterLevel; }
    static int ShowHellShopMetaAfterLevel() { return _showHellShopMetaAfterLevel; }

    static constexpr int MoneyScore() { return 10; }
    // Chest money is drawn uniformly from these closed ranges.
    static constexpr int NormalChestMinScore() { return 50; }
    static constexpr int NormalChestMaxScore() { return 500; }
    static constexpr int MegaChestMinScore() { return 750; }
    static constexpr int MegaChestMaxScore() { return 1500; }

    static float Sensitivity() { return _sensitivity; }
    static float AdShowWithADelayAmount() { return _adShowWithADelayAmount; }
    static int WheelTurnChance() { return _wheelTurnChance; }
    static bool IsDescriptionsActive() { return _isDescriptionsActive; }
    static int RateUsShowInEachXCall() { return _rateUsShowInEachXCall; }
    // A level number (index + 1).
    static int ShowRateUsAfterLevel() { return _showRateUsAfterLevel; }
    static int FirstRequiredLevelCompleteAmountToGetReward() {
        return _firstRequiredLevelCompleteAmountToGetReward;
    }
    static float RequiredAmountGrowthRate() { return _requiredAmountGrowthRate; }

    // Whether the code is in the matching list.
    static bool CanGameShowPrimaryMoneyBubble(std::string_view gameType);
    static bool CanGameShowSecondaryMoneyBubble(std::string_view gameType);
    static bool CanGameShowCollectableKeys(std::string_view gameType);
    static bool CanGameShowToolset(std::string_view gameType);
    static bool CanGameTutorialHand(std::string_view gameType);

    // The description text of a game-type code; the empty text ("no description") for a code
    // without an entry.
    static std::string GetMiniGameDescription(std::string_view miniGameLabel);

    // A copy of the options stored for the type; none when no option was ever set for it.
    static std::optional<MiniGameOptions> GetMiniGameConfig(MiniGameTypes miniGameType);

    // The number of completed levels that fills the reward meter at a reward level:
    // FirstRequired... + trunc(RequiredAmountGrowthRate * currentRewardLevel), computed in float.
    // A product beyond the int range saturates.
    static int GetCurrentRequiredLevelCompleteAmountForReward(int currentRewardLevel);

    // The reward meter's item at `index`; none outside the order.
    static std::optional<RewardedItem> GetRewardedItemAtLevel(int index);
    // The companion at `index`; none outside the order.
    static std::optional<CompanionTypes> GetCompanionAtIndex(int index);
    // The companion cost at `index`; -1 outside the cost list.
    static int GetCompanionCostAtIndex(int index);

    // --- Write access (the remote configuration) -----------------------------------------------

    static void SetLevelOrder(std::vector<LevelIDs> levelOrder) { _levelOrder = std::move(levelOrder); }
    static void SetFrontMicroGameOrder(std::vector<int> frontMicroGameOrder) {
        _frontMicroGameOrder = std::move(frontMicroGameOrder);
    }
    static void SetEndMicroGameOrder(std::vector<int> endMicroGameOrder) {
        _endMicroGameOrder = std::move(endMicroGameOrder);
    }
    // Sets one option of a type, inserting or overwriting; options of a type accumulate.
    static void SetMiniGameConfig(MiniGameTypes miniGameType, std::string key, std::string value);
    static void SetPrimaryMoneyBubbleGames(std::vector<std::string> moneyBubbleGames) {
        _gamesHavingPrimaryMoneyBubble = std::move(moneyBubbleGames);
    }
    static void SetSecondaryMoneyBubbleGames(std::vector<std::string> moneyBubbleGames) {
        _gamesHavingSecondaryMoneyBubble = std::move(moneyBubbleGames);
    }
    static void SetKeyUsingGames(std::vector<std::string> keyBubbleGames) {
        _gamesHavingKeyBubble = std::move(keyBubbleGames);
    }
    static void SetToolsetUsingGames(std::vector<std::string> toolsetGames) {
        _gamesHavingToolset = std::move(toolsetGames);
    }
    static void SetTutorialHandGames(std::vector<std::string> tutorialGames) {
        _gamesHavingTutorialHand = std::move(tutorialGames);
    }
    static void SetCanShowKeySlotsOverlay(bool canShow) { _canShowKeySlotsOverlay = canShow; }
    static void SetCanShowSagaMap(bool canShow) { _canShowSagaMap = canShow; }
    // Takes a level number and stores the level index (canShow - 1).
    static void SetCanShowHeavenShopMeta(bool canShow) { _canShowHeavenShopMeta = canShow; }
    static void SetCanShowHellShopMeta(bool canShow) { _canShowHellShopMeta = canShow; }
    static void SetShowHeavenShopMetaAfterLevel(int canShow);
    static void SetShowHellShopMetaAfterLevel(int canShow);
    static void SetDescriptionStatus(bool state) { _isDescriptionsActive = state; }
    static void SetRateUsShowInEachXCall(int x) { _rateUsShowInEachXCall = x; }
    static void SetShowRateUsAfterLevel(int x) { _showRateUsAfterLevel = x; }
    static void SetFirstRequiredLevelCompleteAmountForReward(int x) {
        _firstRequiredLevelCompleteAmountToGetReward = x;
    }
    static void SetRequiredLCompleteAmountGrowthRateForReward(float x) { _requiredAmountGrowthRate = x; }
    // Stores the value and raises SensitivityChanged, unless it equals the stored value.
    static void SetSensitivity(float sensitivity);
    static void SetAdShowDelay(float delay) { _adShowWithADelayAmount = delay; }
    static void SetWheelTurnCount(int count) { _wheelTurnChance = count; }
    // The reward meter's item order.
    static void SetCompanionUnlockOrder(std::vector<RewardedItem> order) {
        _rewardedItemUnlockOrder = std::move(order);
    }
    static void SetCompanionUnlockOrder(std::vector<CompanionTypes> order) {
        _companionUnlockOrder = std::move(order);
    }
    static void SetCompanionCosts(std::vector<int> costs) { _companionUnlockCost = std::move(costs); }

private:
    template <class T>
    using Static = engine::StaticValue<T>;

    static inline Static<std::vector<LevelIDs>> _levelOrder{defaults::LevelOrder()};
    static inline Static<std::vector<int>> _frontMicroGameOrder{defaults::FrontMicroGameOrder()};
    static inline Static<std::vector<int>> _endMicroGameOrder{std::vector<int>{}};
    static inline Static<std::map<MiniGameTypes, MiniGameOptions>> _miniGameConfigs{
        std::map<MiniGameTypes, MiniGameOptions>{}};
    static inline Static<std::vector<std::string>> _gamesHavingPrimaryMoneyBubble{
        defaults::PrimaryMoneyBubbleGames()};
    static inline Static<std::vector<std::string>> _gamesHavingSecondaryMoneyBubble{
        std::vector<std::string>{}};
    static inline Static<std::vector<std::string>> _gamesHavingKeyBubble{std::vector<std::string>{}};
    static inline Static<std::vector<std::string>> _gamesHavingToolset{defaults::ToolsetGames()};
    static inline Static<std::vector<std::string>> _gamesHavingTutorialHand{std::vector<std::string>{}};
    static inline Static<bool> _canShowKeySlotsOverlay{false};
    static inline Static<bool> _canShowSagaMap{false};
    static inline Static<bool> _canShowHeavenShopMeta{false};
    static inline Static<bool> _canShowHellShopMeta{false};
    static inline Static<int> _showHeavenShopMetaAfterLevel{-1};
    static inline Static<int> _showHellShopMetaAfterLevel{-1};
    static inline Static<std::vector<RewardedItem>> _rewardedItemUnlockOrder{std::vector<RewardedItem>{
        CharacterData::HandSlotTypes::Boxing,
        CharacterData::HeadSlotTypes::Fighter,
        CharacterData::FeetSlotTypes::Boxing,
        CharacterData::BackSlotTypes::Cape,
        CharacterData::BeltSlotTypes::Boxing,
        CharacterData::FaceSlotTypes::SunGlasses,
        CharacterData::NeckSlotTypes::PearlNecklace,
    }};
    static inline Static<std::vector<CompanionTypes>> _companionUnlockOrder{
        std::vector<CompanionTypes>{CompanionTypes::Corgi, CompanionTypes::Akita}};
    static inline Static<std::vector<int>> _companionUnlockCost{std::vector<int>{500, 1500}};
    static inline Static<float> _sensitivity{7.0f};
    static inline Static<float> _adShowWithADelayAmount{0.0f};
    static inline Static<int> _wheelTurnChance{1};
    static inline Static<bool> _isDescriptionsActive{true};
    static inline Static<int> _rateUsShowInEachXCall{14};
    static inline Static<int> _showRateUsAfterLevel{6};
    static inline Static<int> _firstRequiredLevelCompleteAmountToGetReward{4};
    static inline Static<float> _requiredAmountGrowthRate{1.5f};
};

}  // namespace game
