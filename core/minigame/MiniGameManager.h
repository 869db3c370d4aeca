#pragma once
// The base of every mini-game: the component on the root of a mini-game template. The host
// (MiniGameSystemManager) instantiates one per level, applies its lighting overrides, subscribes
// to its instance events and drives it through ActivateMiniGame and DeActivateMiniGame; the
// mini-game reports score, keys, restarts and its end through the instance events, which the
// host re-raises as static ones.
//
// Activation (ActivateMiniGame(variant), all inside the one call when no offer opens):
//   OnJustBeforeMiniGameActivated(variant); HandleRewardedObject(); the object is activated;
//   Started; then the first rewarded offer of the list whose CheckFrontMicroGameCanBeOpened
//   accepts is moved to the last sibling (drawn on top) and shown. Without an offer,
//   FrontMicroGameFinished and OnJustAfterMiniGameActivated follow at once; with one, they follow
//   when the offer raises PopupClosed (with a second HandleRewardedObject before them: the offer
//   may have unlocked a better tool). Offers that decline are not subscribed to.
// Deactivation (DeActivateMiniGame): OnJustBeforeMiniGameDeActivated; an offer whose
//   CheckEndMicroGameCanBeOpened accepts is shown and the rest waits for its close; otherwise
//   EndMicroGameFinished, the object is deactivated, OnJustAfterMiniGameDeActivated.
// Finish (FinishMiniGame): once only until RestartMiniGame clears the mark; OnBeginningFinished,
//   the tutorial hand is hidden, then the keys manager's key check runs and calls back (at once,
//   or after the key balloon pops, or after the chest room the third key opened has closed); the
//   callback raises Finished. A mini-game destroyed before the callback arrives raises nothing.
//
// Design choices:
// - A subclass must not rely on its object being active or inactive during
//   OnJustBeforeMiniGameActivated: the template decides how it is stored (the template mini-game
//   stores its root inactive, so nothing of it wakes before that hook).
// - Offer subscriptions are tokens held by the mini-game, so a destroyed mini-game is never
//   called back by an offer that outlives it.
// - GainScore and GainSecondaryScore neither clamp nor look at the finished mark: a late payment
//   still counts.
//
// Editor-set fields (scene builder code sets them through the Set... calls): the kind, the
// lighting overrides (LightingOverrideFields.h) and the list of rewarded offers in
// priority order.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/config/MiniGameTypes.h"
#include "core/minigame/LightingOverrideFields.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "services/analytics/EventParameters.h"
#include "ui/FeedbackType.h"

namespace engine {
class Camera;
class Canvas;
class Transform;
}  // namespace engine

namespace game {

class RewardedPopupBase;

class MiniGameManager : public engine::Component, public LightingOverrideFields {
public:
    using Parameters = std::optional<Vantora::Qarvel::EventParameters>;

    // Instance events (raised synchronously).
    engine::Event<> Started;
    engine::Event<> OnBeginningFinished;
    engine::Event<> FrontMicroGameStarted;
    engine::Event<> FrontMicroGameFinished;
    engine::Event<> EndMicroGameStarted;
    engine::Event<> EndMicroGameFinished;
    engine::Event<int, FeedbackType> Scored;
    engine::Event<int, FeedbackType> SecondaryScored;
    engine::Event<engine::Vector3, engine::Quaternion> InGameKeyCollected;  // screen position, rotation
    engine::Event<bool, const Parameters&> Finished;
    engine::Event<> RestartedInternally;

    MiniGameTypes GameType() const { return _gameType; }

    // What every mini-game tells the rest of the game.
    virtual engine::Ref<engine::Camera> MiniGameCamera() const = 0;
    virtual bool IsMultitouchOn() const = 0;
    virtual engine::Ref<engine::Canvas> MiniGameCanvas() const = 0;  // may be empty
    virtual bool HideRestartButton() const = 0;
    virtual bool HasOwnKeyCollectionImplementation() const = 0;
    virtual bool HasOwnRestartSystem() const = 0;

    // Called by the host, once per instance, in this order.
    void ActivateMiniGame(int miniGameLevelIndex);
    void DeActivateMiniGame();

    // Called by the mini-game's own code and scene bindings.
    void GainScore(int scoreAmount, FeedbackType feedbackList);
    void GainSecondaryScore(int scoreAmount, FeedbackType feedbackList);
    // Raises InGameKeyCollected with the key's screen point through MiniGameCamera() and its world
    // rotation; nothing is computed when nobody listens.
    void CollectKey(const engine::Transform& keyTransform);
    void FinishMiniGame(bool isSuccessful, Parameters parameters);
    void RestartMiniGame();
    // Opens the second-chance popup.
    virtual void OpenRewardedPopup();

    bool IsFinished() const { return _isFinished; }

    // Editor-set fields.
    void SetGameType(MiniGameTypes type) { _gameType = type; }
    void SetRewardedPopups(std::vector<engine::Ref<RewardedPopupBase>> popups) {
        _rewardedPopups = std::move(popups);
    }

protected:
    MiniGameManager() = default;

    virtual void OnJustBeforeMiniGameActivated(int minigameLevelIndex) = 0;
    virtual void OnJustAfterMiniGameActivated() = 0;
    virtual void OnJustBeforeMiniGameDeActivated() = 0;
    virtual void OnJustAfterMiniGameDeActivated() = 0;
    // Puts the selected rewarded tool in place; runs before activation and after a front offer.
    virtual void HandleRewardedObject() {}

private:
    // The first offer of the list that `accepts`, or empty.
    engine::Ref<RewardedPopupBase> FindOffer(const std::function<bool(RewardedPopupBase&)>& accepts) const;
    void OnFrontMicroGameStarted();
    void OnFrontMicroGameClosed();
    void OnEndMicroGameStarted();
    void OnEndMicroGameClosed();
    void FinishDeactivation();

    MiniGameTypes _gameType = MiniGameTypes::DeepCleaning;
    std::vector<engine::Ref<RewardedPopupBase>> _rewardedPopups;

    bool _isFinished = false;
    engine::Ref<RewardedPopupBase> _rewardedPopup;
    engine::Subscription _popupOpenedSubscription;
    engine::Subscription _popupClosedSubscription;
};

}  // namespace game
