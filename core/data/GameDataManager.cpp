/*
 * Keeps the running game's balances, keys, level index and settings in step with the events other
 * systems raise. Events reach private handlers through lambdas bound in Initialize, and the
 * handlers change the records, whose setters write to the store. Level scoring takes a detour
 * through two session sums that reach the balances only on completion, while other money goes
 * through AddScore or AddSecondaryScore, which store first and announce afterwards. The static
 * functions find the records through the shared instance reference, so Initialize has to run
 * before they give stored values.
 */
#include "core/data/GameDataManager.h"

#include <algorithm>
#include <any>
#include <cstdint>
#include <limits>
#include <utility>

#include "core/level/LevelManager.h"
#include "engine/log/Log.h"
#include "meta/chestroom/BaseChestBehaviour.h"
#include "meta/keys/RewardedKeysManager.h"
#include "meta/shop/ShopMetaMinigame.h"
#include "meta/shop/ShopMetaRewardedChestBehaviour.h"
#include "meta/wheel/RewardedWheel.h"
#include "ui/overlays/Floating3DRewardedMoneyBubbleUIElement.h"
#include "ui/panels/GamePanelUI.h"

namespace game {
namespace {

// Adds in 64 bits, where the sum of two ints cannot overflow, then clamps back to int. With a
// 32-bit int, 2147483647 + 1 becomes 2147483648 in the wide sum and returns as 2147483647.
int AddSaturated(int a, int b) {
    const std::int64_t sum = std::int64_t{a} + b;
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The lowest int has no positive counterpart, so negating it directly would be undefined
// behaviour; it maps to the highest int instead. Other values just change sign: 30 gives -30.
int Negated(int value) {
    return value == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -value;
}

// Binds `fn` to `owner` on `event`, replacing what `owner` had bound there before.
template <class... Args, class F>
void Bind(engine::Event<Args...>& event, const engine::Object& owner, F fn) {
    // Unsubscribing by owner means one owner keeps one handler per event. A second Bind of this
    // component to the same event would displace the first, so further reactions belong inside the
    // existing handler.
    event.Unsubscribe(owner);
    event.Subscribe(owner, std::move(fn));
}

}  // namespace

void GameDataManager::Initialize() {
    // The instance is set and the records are loaded before the first subscription, so a handler
    // cannot work on default values and write them over the saved ones.
    _instance = this;
    _gameData.LoadFromStorage();
    _shopItemData.LoadFromStorage();
    _characterData.LoadFromStorage();

    using Managers::RewardedKeysManager;
    Bind(wheel::RewardedWheel::OnRewardedWheelSpinned, *this, [this] { OnRewardedWheelSpinned(); });
    Bind(LevelManager::LevelSessionCompleted, *this, [this](const std::any&) { OnLevelSessionCompleted(); });
    Bind(LevelManager::LevelRestarted, *this, [this] { OnLevelRestarted(); });
    Bind(LevelManager::Scored, *this, [this](int score, FeedbackType) { OnScored(score); });
    Bind(LevelManager::SecondaryScored, *this, [this](int score, FeedbackType) { OnSecondaryScored(score); });
    Bind(RewardedKeysManager::BubblePopped, *this, [this] { OnBubblePopped(); });
    Bind(RewardedKeysManager::RewardedGameOpening, *this, [this] { OnRewardedGameOpening(); });
    // Two separate events share the name ChestOpened, one per chest class, so this binding and the
    // next do not replace each other. Both drop the rewarded flag and end in the same handler.
    Bind(BaseChestBehaviour::ChestOpened, *this,
         [this](int amount, bool /*isRewarded*/, bool primary) { OnChestOpened(amount, primary); });
    Bind(ShopMetaRewardedChestBehaviour::ChestOpened, *this,
         [this](int amount, bool /*isRewarded*/, bool primary) { OnChestOpened(amount, primary); });
    Bind(GamePanelUI::VibrationButtonClicked, *this, [this] { OnVibrationButtonClicked(); });
    // The flag here means secondary money, the reverse of the primary flag that the chest and shop
    // events carry.
    Bind(Floating3DRewardedMoneyBubbleUIElement::RewardedWatched, *this,
         [this](int amount, bool secondary, FeedbackType feedback) {
             OnRewardedMoneyWatched(amount, secondary, feedback);
         });
    Bind(ShopMetaMinigame::ShopBoughtItem, *this,
         [this](bool primary, int price) { OnBoughtShopItem(primary, price); });
}

// --- Static read access ------------------------------------------------------------------------

int GameDataManager::CurrentLevel() {
    const GameDataManager* self = _instance.Get();
    return self ? self->_gameData.CurrentLevel() : 0;
}

int GameDataManager::Score() {
    const GameDataManager* self = _instance.Get();
    return self ? self->_gameData.Score() : 0;
}

int GameDataManager::SecondaryScore() {
    const GameDataManager* self = _instance.Get();
    return self ? self->_gameData.SecondaryScore() : 0;
}

int GameDataManager::KeyCount() {
    const GameDataManager* self = _instance.Get();
    return self ? self->_gameData.CurrentKeyCount() : 0;
}

int GameDataManager::RewardedSpinCount() {
    const GameDataManager* self = _instance.Get();
    return self ? self->_gameData.RewardedSpinCount() : 0;
}

// Changes data, so it goes through Writable and logs when there is no instance, unlike the reads
// around it, which fall back silently.
void GameDataManager::SetRewardedSpinCount(int value) {
    if (GameDataManager* self = Writable("SetRewardedSpinCount")) self->_gameData.SetRewardedSpinCount(value);
}

float GameDataManager::RewardFillPercentage() {
    const GameDataManager* self = _instance.Get();
    return self ? self->_characterData.GainedPercentage() : 0.0f;
}

int GameDataManager::RewardLevel() {
    const GameDataManager* self = _instance.Get();
    return self ? self->_characterData.RewardLevelIndex() : 0;
}

bool GameDataManager::IsVibrateEnabled() {
    const GameDataManager* self = _instance.Get();
    return self ? self->_gameData.Vibration() : true;
}

std::vector<UICardState> GameDataManager::HeavenUICardStates() {
    const GameDataManager* self = _instance.Get();
    return self ? self->_shopItemData.HeavenUICardStates() : std::vector<UICardState>{};
}

std::vector<UICardState> GameDataManager::HellUICardStates() {
    const GameDataManager* self = _instance.Get();
    return self ? self->_shopItemData.HellUICardStates() : std::vector<UICardState>{};
}

// Without an instance the && stops at the null pointer and the answer is false, the same as for a
// shop not opened yet.
bool GameDataManager::HeavenShopOpenedBefore() {
    const GameDataManager* self = _instance.Get();
    return self && self->_shopItemData.HeavenOpenedBefore();
}

bool GameDataManager::HellShopOpenedBefore() {
    const GameDataManager* self = _instance.Get();
    return self && self->_shopItemData.HellOpenedBefore();
}

// --- Operations --------------------------------------------------------------------------------

GameDataManager* GameDataManager::Writable(const char* operation) {
    // Callers must test the result, since null is the normal answer before Initialize and after
    // the component is gone. The operation name serves only the log line.
    GameDataManager* self = _instance.Get();
    if (!self)
        engine::log::Error("GameDataManager::{} ignored: the player data is not initialised", operation);
    return self;
}

// A price of 30 on a balance of 100 is negated to -30, stored as 70 and announced as a change of
// -30 with no text and no feedback.
void GameDataManager::OnBoughtItem(int price) {
    if (GameDataManager* self = Writable("OnBoughtItem"))
        self->AddScore(Negated(price), false, FeedbackType::None);
}

void GameDataManager::UpdateUICards(bool heaven, std::vector<UICardState> states) {
    GameDataManager* self = Writable("UpdateUICards");
    // Returns before the list is moved or either shop's record is touched.
    if (!self) return;
    if (heaven) {
        self->_shopItemData.SetHeavenUICardStates(std::move(states));
    } else {
        self->_shopItemData.SetHellUICardStates(std::move(states));
    }
}

void GameDataManager::HeavenShopOpened() {
    if (GameDataManager* self = Writable("HeavenShopOpened")) self->_shopItemData.SetHeavenOpenedBefore(true);
}

void GameDataManager::HellShopOpened() {
    if (GameDataManager* self = Writable("HellShopOpened")) self->_shopItemData.SetHellOpenedBefore(true);
}

// Bound to the shop's purchase event in Initialize. It is an instance method, so it needs no
// Writable check, and it charges the balance without comparing it with the price.
void GameDataManager::OnBoughtShopItem(bool primary, int price) {
    if (primary) {
        AddScore(Negated(price), false, FeedbackType::None);
    } else {
        AddSecondaryScore(Negated(price), false, FeedbackType::None);
    }
}

// The balance is stored before the event is raised, so a listener that calls Score() already reads
// the new total. The event carries the requested amount, even when the sum was clamped at the int
// range.
void GameDataManager::AddScore(int amount, bool showTextChange, FeedbackType feedbackList) {
    _gameData.SetScore(AddSaturated(_gameData.Score(), amount));
    RealScoreUpdated.Raise(amount, showTextChange, feedbackList);
}

void GameDataManager::AddSecondaryScore(int amount, bool showTextChange, FeedbackType feedbackList) {
    _gameData.SetSecondaryScore(AddSaturated(_gameData.SecondaryScore(), amount));
    RealSecondaryScoreUpdated.Raise(amount, showTextChange, feedbackList);
}

// --- Handlers ----------------------------------------------------------------------------------

void GameDataManager::OnRewardedWheelSpinned() {
    _gameData.SetRewardedSpinCount(AddSaturated(_gameData.RewardedSpinCount(), 1));
}

void GameDataManager::OnLevelSessionCompleted() {
    // Taking the sum and zeroing it in one step keeps a second completion from banking the same
    // money again. With 40 earned and 100 banked, the first call stores 140 and a repeat adds 0.
    // No RealScoreUpdated is raised for this money.
    const int earned = std::exchange(_currentSessionScore, 0);
    _gameData.SetScore(AddSaturated(_gameData.Score(), earned));
    _gameData.SetSecondaryScore(
        AddSaturated(_gameData.SecondaryScore(), std::exchange(_currentSessionSecondaryScore, 0)));
    // Checked only after both sums are banked, so a missing session costs the level advance but
    // not the money.
    const auto& session = LevelManager::Session();
    if (!session) {
        engine::log::Error(
            "Level completed without a level session: the money is banked, the level stays at {}",
            _gameData.CurrentLevel());
        return;
    }
    // The next level comes from the session's index, not from the stored one, so a repeated
    // completion of the same session does not advance twice. Index 4 stores 5, and the log line
    // names it level 5 because it counts from one.
    _gameData.SetCurrentLevel(AddSaturated(session->CurrentLevelIndex(), 1));
    // Written once both values are stored: a reader of the log knows what a killed run kept.
    engine::log::Info("Level {} completed and stored: {} money banked, {} in all", session->CurrentLevelIndex() + 1,
                      earned, _gameData.Score());
}

// Clears only the unbanked sums; the stored balances stay as they were.
void GameDataManager::OnLevelRestarted() {
    _currentSessionScore = 0;
    _currentSessionSecondaryScore = 0;
}

// Changes memory only: nothing is written to the store and no balance event is raised until the
// level completes.
void GameDataManager::OnScored(int score) {
    _currentSessionScore = AddSaturated(_currentSessionScore, score);
}

void GameDataManager::OnSecondaryScored(int score) {
    _currentSessionSecondaryScore = AddSaturated(_currentSessionSecondaryScore, score);
}

void GameDataManager::OnBubblePopped() {
    _gameData.SetCurrentKeyCount(AddSaturated(_gameData.CurrentKeyCount(), 1));
    KeyCountUpdated.Raise();
}

// The count is zeroed before the event, so listeners that read KeyCount() get 0.
void GameDataManager::OnRewardedGameOpening() {
    _gameData.SetCurrentKeyCount(0);
    KeyCountUpdated.Raise();
}

void GameDataManager::OnChestOpened(int gainedMoneyAmount, bool gainedPrimaryScore) {
    if (gainedPrimaryScore) {
        AddScore(gainedMoneyAmount, true, FeedbackType::SmallFeedback);
    } else {
        AddSecondaryScore(gainedMoneyAmount, true, FeedbackType::SmallFeedback);
    }
}

void GameDataManager::OnVibrationButtonClicked() {
    _gameData.SetVibration(!_gameData.Vibration());
}

// True selects the secondary balance here, while true selects the primary one in OnChestOpened;
// swapping the branches would pay into the wrong balance. The feedback size is passed on from the
// event instead of being fixed.
void GameDataManager::OnRewardedMoneyWatched(int gainedMoneyAmount, bool gainedSecondaryScore,
                                             FeedbackType feedbackList) {
    if (gainedSecondaryScore) {
        AddSecondaryScore(gainedMoneyAmount, true, feedbackList);
    } else {
        AddScore(gainedMoneyAmount, true, feedbackList);
    }
}

}  // namespace game
