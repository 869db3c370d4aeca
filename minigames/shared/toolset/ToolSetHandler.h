#pragma once
// The tool picker of a mini-game: three variants of its tool (other models or skins), of which
// variant 0 is free, variant 1 is bought with primary money and variant 2 is unlocked by a
// rewarded video. The unlock state of each variant is an ItemStatus in RewardedObjectManager,
// keyed by the owning mini-game's GameType() and the variant index; the picker reads and writes
// only through that store. ToolSetUi is its on-screen strip of three buttons.
//
// Call order within one activation: Initialize(manager), any RegisterItemManually calls,
// CheckItemsStatus(); OnMiniGameDeActivated() when the mini-game is deactivated.
//
// Initialize takes the store from GameManager and decides whether the strip is offered: not when
// the session's game-type code is missing from GameConfig::GamesHavingToolset, not on level index
// 0, not with DoNotChangeTools. When it is offered, the picker subscribes (bound to this
// component) to QV_AdUtility::OnRewardedAdWatched, the manager's OnBeginningFinished and
// LevelManager::NonMiniGameRelatedScoreUpdated, and fills the strip (icons, price, price tag).
// The pieces of each variant follow the store also when the strip is not offered, so a variant
// chosen earlier stays in use.
//
// Design choices:
// - A purchase or a reward is stored at once (the chosen variant Selected, the one before it
//   Unlock), so a teardown in the next second cannot lose what the player paid or watched for.
//   Only the visible swap of the pieces (and OnObjectChanged) waits one second, as a delayed call
//   bound to this object, so the strip's pop animation plays first; a select tap in that second
//   cancels the pending swap. A redraw in that second (money from a bubble or a chest) reads the
//   store and so never offers the variant again, and leaves the pieces to the pending swap.
// - The buy and video buttons act only while the stored status of their variant is Lock: one
//   tap charges once, and a second reward result for an unlocked variant grants nothing.
// - Once the mini-game starts finishing (OnBeginningFinished), the strip's buttons lose their
//   actions for good: later redraws (a chest opened by the finishing key check pays money) draw
//   no actions, and the button handlers do nothing. A reward result that still arrives for a
//   video watched before is stored, since the player watched it.
// - A store with no Selected variant (only a damaged store) is logged and mended: variant 0 is
//   stored Selected, so a tool is always shown.
// - Pieces are hidden before the chosen variant's are shown, so a piece that several variants
//   share (a common handle) stays shown.
// - Without a store, or without the strip where one would be offered, the picker logs and stays
//   off; without a level session (no level list) it stays off quietly.
// - A missing video shows the shared no-video text, and the request is still made (the ad layer
//   hears of the chance to show; it answers with no result).
//
// Editor-set fields (scene builder code): SetToolSetUi, SetRewardedObjects (exactly three:
// free, bought, rewarded), SetCoinObjectPrice, SetDoNotChangeTools. Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/MiniGameTypes.h"
#include "core/tools/ItemStatus.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Sprite.h"
#include "services/ads/AdResult.h"
#include "ui/FeedbackType.h"

namespace game {

class MiniGameManager;
class RewardedObjectManager;
class ToolSetUi;

// One variant of a tool: its button's icon and the scene pieces shown only while it is in use.
struct RewardedObject {
    std::shared_ptr<const engine::Sprite> Icon;
    std::vector<engine::Ref<engine::Transform>> ObjectPieces;
};

class ToolSetHandler final : public engine::Component {
public:
    static constexpr int kVariantCount = 3;
    static constexpr int kCoinVariant = 1;
    static constexpr int kRewardedVariant = 2;
    static constexpr std::string_view kBuyEventName = "UI_Button_ToolBox_Buy";
    static constexpr std::string_view kRewardedEventName = "UI_Button_Rewarded_ToolBox_Get";
    // Seconds between a purchase or a reward and the visible swap of the pieces.
    static constexpr float kSwapDelay = 1.0f;

    ToolSetHandler();

    // Raised after a variant was put in use (its pieces shown).
    engine::Event<> OnObjectChanged;

    void Initialize(MiniGameManager& manager);
    // Append the transforms (or the one transform) to the pieces of variant `index`; a non-null
    // icon replaces its icon. An index outside 0..2 is logged and skipped.
    void RegisterItemManually(const std::vector<engine::Ref<engine::Transform>>& objectTransforms, int index,
                              std::shared_ptr<const engine::Sprite> icon);
    void RegisterItemManually(engine::Ref<engine::Transform> objectTransform, int index,
                              std::shared_ptr<const engine::Sprite> icon);
    // Applies the stored statuses to the strip (when enabled) and to the pieces.
    void CheckItemsStatus();
    // Stores variant `index` as the one in use, shows its pieces and raises OnObjectChanged.
    void SelectObject(int index);
    // Closes the strip and drops the subscriptions (when enabled).
    void OnMiniGameDeActivated();
    // Turns the picker off when the session's level index equals `levelIndex`.
    void DeActivateInSpecifiedLevelIndex(int levelIndex);
    bool IsEnabled() const { return _isEnabled; }

    // Button handlers (the strip binds them).
    void OnCoinButtonPressed();
    void OnRewardedButtonPressed();
    void OnSelectButtonPressed(int index);

    // The rewarded placement: the MiniGameTypes name + "UI_Button_Rewarded_ToolBox_Get".
    std::string Placement() const;
    int CoinObjectPrice() const { return _coinObjectPrice; }
    bool DoNotChangeTools() const { return _doNotChangeTools; }
    const std::vector<RewardedObject>& RewardedObjects() const { return _rewardedObjects; }
    // Whether a purchase or a reward is waiting for its visible swap.
    bool HasPendingSwap() const { return _pendingSwap.IsActive(); }

    // Editor-set fields.
    void SetToolSetUi(engine::Ref<ToolSetUi> toolSetUi) { _toolSetUi = std::move(toolSetUi); }
    // Exactly three records; a list of another length is logged, padded or cut to three.
    void SetRewardedObjects(std::vector<RewardedObject> rewardedObjects);
    void SetCoinObjectPrice(int price) { _coinObjectPrice = price; }
    void SetDoNotChangeTools(bool value) { _doNotChangeTools = value; }

private:
    void OnGameScoreUpdated(int amount, bool isSecondary, FeedbackType feedback);
    void OnRewardedAdWatched(const std::string& unitId, const std::string& from,
                             Vantora::Qarvel::AdResult result);
    void OnBeginningFinished();

    // Whether the buttons may still act.
    bool CanAct() const;
    ItemStatus Status(int index);
    // Stores `index` as Selected and the previously selected variants as Unlock.
    void StoreSelected(int index);
    // Draws the purchase or reward on the strip and schedules the visible swap.
    void GrantVariant(int index, bool bought);
    // Shows the pieces of `index` and raises OnObjectChanged.
    void ShowPieces(int index);
    // Hides the other variants' pieces, then shows those of `index`.
    void ShowOnlyPiecesOf(int index);
    void SetPiecesActive(int index, bool active);
    bool ValidIndex(int index, const char* operation) const;
    void SendButtonEvent(std::string_view eventName) const;
    void RefreshPriceTag();

    engine::Ref<ToolSetUi> _toolSetUi;
    std::vector<RewardedObject> _rewardedObjects;
    int _coinObjectPrice = 0;
    engine::Ref<RewardedObjectManager> _rewardedObjectManager;
    engine::Ref<MiniGameManager> _miniGameManager;
    MiniGameTypes _gameType = MiniGameTypes::DeepCleaning;
    bool _isEnabled = true;
    bool _doNotChangeTools = false;
    bool _subscribed = false;
    bool _finishing = false;
    engine::TweenHandle _pendingSwap;
};

}  // namespace game
