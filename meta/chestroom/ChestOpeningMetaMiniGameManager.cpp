/*
 * Runs one visit to the chest room as a small state machine over keys, chests and two buttons.
 * Taps arrive through a static chest event, spend keys and, once none is left, lead either to the
 * buttons or to a delayed end. Two flags, reset at each opening, tell whether the extra keys were
 * granted and whether the end was announced. Payment is swept over all chests both at the end and
 * on closing, so an unfinished opening is not lost.
 */
#include "meta/chestroom/ChestOpeningMetaMiniGameManager.h"

#include "core/game/GameManager.h"
#include "core/util/Extensions.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "meta/keys/RewardedKeysManager.h"
#include "services/analytics/QV_AnalyticsUtility.h"
#include "ui/LevelEventParameters.h"
#include "ui/manager/OverlayTypes.h"
#include "ui/manager/UIManager.h"

namespace game {

using Vantora::Qarvel::AdResult;

void ChestOpeningMetaMiniGameManager::Awake() {
    if (_watchRewardedButton)
        _watchRewardedButton->OnClick.AddListener(*this, [this] { OnWatchRewardedClicked(); });
    if (_noThanksButton) _noThanksButton->OnClick.AddListener(*this, [this] { OnNoThanksClicked(); });
    // The event is static and shared by all key chests, so one subscription covers them without a
    // listener per chest.
    ChestBehaviour::ChestClicked.Subscribe(*this, [this](const engine::Ref<ChestBehaviour>& chest) {
        if (chest) OnChestClicked(*chest);
    });
    if (_chests.size() < _chestParents.size())
        engine::log::Error(
            "ChestOpeningMetaMiniGameManager: {} chests for {} places; only {} places are filled",
            _chests.size(), _chestParents.size(), _chests.size());
}

// The room is reset and dealt before it is activated, so the player never sees the old layout. On
// the first visit this runs before Awake, so neither step may depend on it.
void ChestOpeningMetaMiniGameManager::Open() {
    ResetGame();
    FillRandom();
    gameObject().SetActive(true);
    if (auto ui = GameManager::UIManager()) ui->CloseOverlay(OverlayTypes::KeySlotsRect3DOverlayUI);
}

void ChestOpeningMetaMiniGameManager::Close() {
    // Pay while the room is still active: hiding it cuts off an opening before its final event.
    PayPendingChests();
    gameObject().SetActive(false);
    if (auto ui = GameManager::UIManager()) ui->OpenOverlay(OverlayTypes::KeySlotsRect3DOverlayUI);
}

void ChestOpeningMetaMiniGameManager::ResetGame() {
    _x3KeysAreUsed = false;
    _finished = false;
    // A delayed end left over from an earlier visit would otherwise finish this one.
    engine::Tween::Kill(_endAfterExtraKeys);
    SetShown(_watchRewardedButton, false);
    SetShown(_noThanksButton, false);
    SetHintShown(true);
    for (const auto& key : _keyBehaviours)
        if (key) key->ResetKey();
    for (const auto& chest : _chests)
        if (chest) chest->ResetChest();
}

// Deals from a copy, so _chests keeps its order and still lists every chest for resetting and
// paying.
void ChestOpeningMetaMiniGameManager::FillRandom() {
    std::vector<engine::Ref<BaseChestBehaviour>> deck;
    for (const auto& chest : _chests)
        if (chest) deck.push_back(chest);
    for (const auto& place : _chestParents) {
        if (deck.empty()) break;  // fewer chests than places: logged at wake
        const engine::Ref<BaseChestBehaviour> chest = Extensions::PickRandom(deck, true);
        if (!place) continue;
        chest->transform().SetParent(place.Get(), true);
        chest->transform().SetLocalPosition(engine::Vector3::zero);
    }
}

// An empty result also serves as the test for "no keys left".
engine::Ref<KeyBehaviour> ChestOpeningMetaMiniGameManager::GetUsableKey() const {
    for (const auto& key : _keyBehaviours)
        if (key && !key->IsUsed()) return key;
    return {};
}

void ChestOpeningMetaMiniGameManager::OnChestClicked(ChestBehaviour& chest) {
    const engine::Ref<KeyBehaviour> key = GetUsableKey();
    if (!key) return;
    key->UseKey();
    chest.Open();
    // Asked again after UseKey(), so the key just spent must already count as used. With three
    // keys, taps one and two return here and the third goes on.
    if (GetUsableKey()) return;
    SetHintShown(false);
    if (_x3KeysAreUsed) {
        _endAfterExtraKeys = engine::Tween::DelayedCall(gameObject(), kEndDelayAfterExtraKeys, [this] {
                                 OnNoThanksClicked();
                             }).SetIgnoreTimeScale();
        return;
    }
    SetShown(_watchRewardedButton, true);
    SetShown(_noThanksButton, true);
}

void ChestOpeningMetaMiniGameManager::OnWatchRewardedClicked() {
    Vantora::Qarvel::EventParameters parameters = LevelEventParameters("LevelIndex");
    parameters.Add("PrimaryMoneyEarned", RewardedKeysManager::SessionScoreOnlyNonRewarded());
    parameters.Add("SecondaryMoneyEarned", RewardedKeysManager::SessionSecondaryScoreOnlyNonRewarded());
    Vantora::Qarvel::QV_AnalyticsUtility::SendEventWithParameters("UI_Button_Rewarded_MoreKeys", parameters,
                                                                  true);
    // The button is hidden only if the request was accepted; otherwise the player can try again.
    if (_moreKeysVideo.Ask(kMoreKeysPlacement, [this](AdResult result) { OnMoreKeysWatched(result); }))
        SetShown(_watchRewardedButton, false);
}

// Chests are not reset here: those already open stay open, and the freed keys serve the remaining
// ones.
void ChestOpeningMetaMiniGameManager::OnMoreKeysWatched(AdResult result) {
    if (result != AdResult::REWARD) return;
    SetShown(_noThanksButton, false);
    _x3KeysAreUsed = true;
    SetHintShown(true);
    for (const auto& key : _keyBehaviours)
        if (key) key->ResetKey();
}

void ChestOpeningMetaMiniGameManager::OnNoThanksClicked() {
    // Both a tap and the delayed call lead here, so the flag keeps the event to one per visit.
    if (_finished) return;
    _finished = true;
    PayPendingChests();
    ChestGameFinished.Raise();
}

void ChestOpeningMetaMiniGameManager::PayPendingChests() {
    for (const auto& chest : _chests)
        if (chest) chest->PayPendingMoney();
}

void ChestOpeningMetaMiniGameManager::SetHintShown(bool shown) {
    if (_hint) _hint->SetActive(shown);
}

void ChestOpeningMetaMiniGameManager::SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

}  // namespace game
