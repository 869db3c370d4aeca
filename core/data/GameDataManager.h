#pragma once
// The player data of the main scene: owns the progress and money record (`GameData`), the
// character record (`CharacterData`) and the shop record (`ShopItemsData`), loads them at
// start-up, offers static read access to the whole game and applies every change of money, keys
// and settings that the rest of the game reports by events.
//
// Money scored inside a level (LevelManager::Scored / SecondaryScored) is only collected in the
// session sums and banked when the level completes, successfully or not (a restart drops it;
// closing the application mid-level loses it). Completion also stores the session's level index
// + 1 as the next level. Money from prize balloons, chests and shop purchases is banked at once
// and announced by RealScoreUpdated / RealSecondaryScoreUpdated (signed change, whether to show
// the change as text, the feedback size). The key count follows key pops (+1) and the chest room
// opening (back to 0), each announced by KeyCountUpdated. Balances are not bounded here: callers
// guard purchases with HavePrimaryMoney / HaveSecondaryMoney; sums saturate at the int range
// instead of overflowing.
//
// Initialize() (GameManager calls it once, after the tool item store and before the level
// manager) sets the static instance, loads the records and subscribes the handlers, all bound
// to this component: a destroyed manager is never called, and a second Initialize replaces its
// subscriptions instead of doubling them.
//
// Static access reads through the instance. Without one (before Initialize, or once the
// component is gone) the reads answer the fresh-install defaults (level 0, no money, no keys,
// haptics on, empty shop lists) and the operations that change data log an error and do
// nothing. A completion that arrives with no level session banks the money and logs an error
// instead of advancing the level. Main thread only.

#include <vector>

#include "core/data/CharacterData.h"
#include "core/data/GameData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldStatic.h"
#include "meta/shop/ShopItemsData.h"
#include "meta/shop/UICardState.h"
#include "ui/FeedbackType.h"

namespace game {

class GameDataManager final : public engine::Component {
public:
    // (changeAmount, showTextChange, feedbackList): banked primary money changed outside the
    // level's own scoring.
    static inline engine::StaticEvent<int, bool, FeedbackType> RealScoreUpdated;
    // The same for the secondary money.
    static inline engine::StaticEvent<int, bool, FeedbackType> RealSecondaryScoreUpdated;
    // The key count changed.
    static inline engine::StaticEvent<> KeyCountUpdated;

    void Initialize();

    // --- Static read access --------------------------------------------------------------------
    static int CurrentLevel();
    static int Score();
    static int SecondaryScore();
    static int KeyCount();
    static int RewardedSpinCount();
    static void SetRewardedSpinCount(int value);
    static float RewardFillPercentage();
    static int RewardLevel();
    static bool IsVibrateEnabled();
    static std::vector<UICardState> HeavenUICardStates();
    static std::vector<UICardState> HellUICardStates();
    static bool HeavenShopOpenedBefore();
    static bool HellShopOpenedBefore();

    static bool HavePrimaryMoney(int x) { return Score() >= x; }
    static bool HaveSecondaryMoney(int x) { return SecondaryScore() >= x; }

    // --- Operations ----------------------------------------------------------------------------
    // A tool bought with primary money: Score -= price, then RealScoreUpdated(-price, false, None).
    static void OnBoughtItem(int price);
    // Stores the card states of the heaven shop (true) or of the hell shop (false).
    static void UpdateUICards(bool heaven, std::vector<UICardState> states);
    static void HeavenShopOpened();
    static void HellShopOpened();
    // A shop card bought: the price is taken from the primary or the secondary money.
    void OnBoughtShopItem(bool primary, int price);

private:
    // The instance, when it is alive; logs `operation` as refused otherwise.
    static GameDataManager* Writable(const char* operation);

    void AddScore(int amount, bool showTextChange, FeedbackType feedbackList);
    void AddSecondaryScore(int amount, bool showTextChange, FeedbackType feedbackList);

    void OnRewardedWheelSpinned();
    void OnLevelSessionCompleted();
    void OnLevelRestarted();
    void OnScored(int score);
    void OnSecondaryScored(int score);
    void OnBubblePopped();
    void OnRewardedGameOpening();
    void OnChestOpened(int gainedMoneyAmount, bool gainedPrimaryScore);
    void OnVibrationButtonClicked();
    void OnRewardedMoneyWatched(int gainedMoneyAmount, bool gainedSecondaryScore, FeedbackType feedbackList);

    static inline engine::Ref<GameDataManager> _instance;

    GameData _gameData;
    CharacterData _characterData;
    ShopItemsData _shopItemData;
    int _currentSessionScore = 0;
    int _currentSessionSecondaryScore = 0;
};

}  // namespace game
