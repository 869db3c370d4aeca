#pragma once
// The level-complete popup with its reward meter (PopupTypes::LevelCompletePopup): the meter
// fills one step per completed level toward the levels required for the next reward item; the
// rewarded "x2" button adds a second step; a full meter shows the item-acquired child, which
// offers the item for another rewarded video. The level flow of this build opens the level-end
// popup instead; UIManager::ChangeToPopup(LevelCompletePopup, success flag) shows this one.
//
// Open (open parameter: the success flag, a bool; anything else is logged and read as false):
//   required = GameConfig::GetCurrentRequiredLevelCompleteAmountForReward(RewardLevel), at least 1;
//   current = trunc(RewardFillPercentage * required); OnLevelCompletePopUpOpen; the body is
//   instantiated from its template, stretched over the popup, initialised and subscribed; the
//   child is initialised; the fill check; after activation the HeavenParticles transition on
//   success and one fill step (current -> current + 1 over 1 s of scaled time, then the check).
// Fill check: current >= required pauses the body's animation, hides the body and shows the child.
// x2: analytics "UI_Button_Rewarded_x2" ("ItemNo", "Progression" = "current/required"), then the
//   video "DoubleRewardPercentage"; no video (or a show that answers false): the toast and both
//   buttons usable again. Its result, whatever it is, first enables no-thanks and disables x2;
//   then not paid: both usable again; paid: WatchRewardedButtonClicked and a second step that
//   triggers "Close" at its end. The step counts when it starts, so a no-thanks pressed during it
//   closes the popup with the doubled meter.
// Body no-thanks: NoThanksClicked. Body "ClosingFinished": UIManager::CloseCurrentPopup.
// Child: paid get-reward raises RewardedObjectClaimed(GameConfig::GetRewardedItemAtLevel(
//   RewardLevel)); its no-thanks RewardedObjectNotClaimed; its closing sets current = 0 and closes.
// Close: unsubscribes; after deactivation the body is destroyed, the child disposed and hidden,
//   then OnLevelCompletePopUpClose, NextLevelClicked, RewardFillPercentageChanged(current /
//   required) divided in floating point.
//
// Design choices (mended from a literal reading): the required amount is clamped to at least 1
// (a remote value of 0 would divide by zero); the fill is reported as a float division (an integer
// one reports 0 for every partial meter).
//
// Editor-set fields (scene builder code): the body template, the item-acquired child.

#include <any>
#include <optional>
#include <string>
#include <utility>

#include "core/config/GameConfig.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldStatic.h"
#include "services/ads/AdResult.h"
#include "ui/manager/PopupUI.h"
#include "ui/popups/ItemAcquiredPopupUI.h"
#include "ui/popups/LevelCompletePopupVariantUI.h"

namespace game {

class LevelCompletePopupUI final : public PopupUI {
public:
    static constexpr const char* kPlacement = "DoubleRewardPercentage";
    static constexpr float kStepSeconds = 1.0f;

    static inline engine::StaticEvent<> NextLevelClicked;
    static inline engine::StaticEvent<> OnLevelCompletePopUpOpen;
    static inline engine::StaticEvent<> OnLevelCompletePopUpClose;
    static inline engine::StaticEvent<> NoThanksClicked;
    static inline engine::StaticEvent<> WatchRewardedButtonClicked;
    static inline engine::StaticEvent<> RewardedObjectNotClaimed;
    static inline engine::StaticEvent<float> RewardFillPercentageChanged;
    static inline engine::StaticEvent<std::optional<GameConfig::RewardedItem>> RewardedObjectClaimed;

    int CurrentAmount() const { return _currentAmount; }
    int RequiredAmount() const { return _requiredAmount; }
    const engine::Ref<LevelCompletePopupVariantUI>& CurrentPopupObject() const { return _currentPopupObject; }
    const engine::Ref<ItemAcquiredPopupUI>& ItemAcquiredPopup() const { return _itemAcquiredPopupUI; }

    void SetDefaultPrefab(engine::Prefab prefab) { _defaultPrefab = std::move(prefab); }
    void SetItemAcquiredPopupUI(engine::Ref<ItemAcquiredPopupUI> child) {
        _itemAcquiredPopupUI = std::move(child);
    }

protected:
    void OnBeforeOpen(const std::any& parameters) override;
    void OnAfterOpen(const std::any& parameters) override;
    void OnBeforeClose() override;
    void OnAfterClose() override;

private:
    void FillCheck();
    void FillStep(bool closeAfterwards);
    void OnDoubleButtonClicked();
    void OnRewardedAdWatched(const std::string& from, Vantora::Qarvel::AdResult result);
    void Unsubscribe();
    class UIManager* Switchboard() const;

    engine::Prefab _defaultPrefab;
    engine::Ref<ItemAcquiredPopupUI> _itemAcquiredPopupUI;
    engine::Ref<LevelCompletePopupVariantUI> _currentPopupObject;
    int _currentAmount = 0;
    int _requiredAmount = 1;
    engine::Subscription _adSubscription;
};

}  // namespace game
