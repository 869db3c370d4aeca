#pragma once
// The heads-up panel of a level (PanelTypes::GamePanel, the start panel): the level caption, the
// primary-money counter with its gain and loss feedback, and the restart and vibration buttons.
// "Heaven" is the primary money (counter, texts, banners, particles), "hell" the secondary money
// (haptics only).
//
// - Level start (LevelManager::LevelSessionStarted): caption "Level N", counter = the session's
//   Score, hideable objects shown.
// - Primary-money change (LevelManager::Scored with the text flag on, NonMiniGameRelatedScore-
//   Updated with its own flag; both arrive after the session score changed): a pending counter
//   update is completed at once; a positive amount shows "+N" and triggers "Gain" on the counter's
//   animator, otherwise with the flag on "-N" and "Loss"; 0.85 s of unscaled time later the
//   counter shows the session Score read at the change (it changes in one step). Then the
//   feedback by equality of FeedbackType: amount > 0: SmallAndLarge = small + large positive,
//   Large = large positive, Small = small positive; amount <= 0: SmallAndLarge or Large = large
//   negative, Small nothing; None nothing.
//   - Small positive: unless the particle object is already playing, activate it, trigger "Play"
//     and a MediumImpact pulse train (1 s, 5 per second, unscaled); its "Finished" hides it.
//   - Large positive: unless its banner is showing, (re)start a 0.7-s wait and play Success at
//     once; when the wait ends the positive banner shows a random text and plays "Success".
//   - Large negative: unless its banner is showing, (re)start a 0.3-s wait (no haptic); then the
//     negative banner with a random text and "Fail".
//   - Banner events: "FeedBackAnimEnd" closes both banners, "OverlapReset" clears that banner's
//     playing flag. Each wait's end sets its own flag and clears the other three.
// - Secondary-money change (SecondaryScored, NonMiniGameRelatedSecondaryScoreUpdated): the same
//   dispatch; small positive = the MediumImpact train; large positive = Success at once and a
//   0.5-s wait; large negative = a 0.3-s wait; their flags are cleared only by another wait's end.
// - Restart button: RestartLevelClicked; hidden while a mini-game that hides it runs
//   (MiniGameStartedWithHideRestartOption / MiniGameFinishedWithHideRestartOption).
// - Vibration button: VibrationButtonClicked (the player data flips the setting), then the
//   toggle shows the setting ("on" object exactly when vibration is enabled); also on opening.
// - Chest room (RewardedKeysManager::RewardedGameOpened): ChestroomOpen set and the restart
//   button hidden until RewardedGameClosed restores it to its state before.
// - Hideable objects: shown on opening, at each level start and when an offer closes; hidden
//   when the level-end or level-complete popup opens and while an offer shows
//   (Open/CloseHideableObjects).
// - Every subscription and listener is made when the panel opens and removed when it closes, so
//   a panel closed and opened again reacts once per event.
//
// Design choices:
// - The loss text shows the magnitude with one minus ("-50" for an amount of -50, "-0" for 0),
//   never "--50".
// - A second RewardedGameOpened before RewardedGameClosed changes nothing: the restart button's
//   state is remembered once, so it is restored to what it was before the chest room.
// - All waits are tween delays in unscaled time bound to the panel's object: the panel animates
//   while an offer holds the time scale at 0.
//
// Editor-set fields (scene builder code, the Set... calls): the texts, animators and relays of
// the counter, the banners and the particle, the banner text lists, the buttons and toggle
// objects, the hideable group and the input surface.

#include <string>
#include <utility>
#include <vector>

#include "core/input/InputEventHandler.h"
#include "core/util/AnimEventTriggerDetector.h"
#include "core/util/TweenWrapper.h"
#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldStatic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/FeedbackType.h"
#include "ui/manager/PanelUI.h"

namespace game {

class GamePanelUI final : public PanelUI {
public:
    static constexpr float kCounterDelaySeconds = 0.85f;
    static constexpr float kHeavenPositiveDelaySeconds = 0.7f;
    static constexpr float kHellPositiveDelaySeconds = 0.5f;
    static constexpr float kNegativeDelaySeconds = 0.3f;

    static inline engine::StaticEvent<> RestartLevelClicked;
    static inline engine::StaticEvent<> VibrationButtonClicked;

    // True while the chest room is open; the shops refuse to open then.
    bool ChestroomOpen = false;

    void OpenHideableObjects();
    void CloseHideableObjects();
    // The shops are opened by their own buttons.
    void OpenHeavenShopMeta() {}
    void OpenHellShopMeta() {}
    engine::Ref<InputEventHandler> InputDetector() const { return _inputEventHandler; }

    // Editor-set fields.
    void SetLevelText(engine::Ref<engine::Text> text) { _levelText = std::move(text); }
    void SetScoreText(engine::Ref<engine::Text> text) { _currentPrimaryScoreText = std::move(text); }
    void SetScoreFeedback(engine::Ref<engine::Text> gained, engine::Ref<engine::Text> lost,
                          engine::Ref<engine::Animator> animator) {
        _gainedPrimaryScoreText = std::move(gained);
        _lostPrimaryScoreText = std::move(lost);
        _heavenScoreAnimator = std::move(animator);
    }
    struct Banner {
        engine::Ref<engine::Text> text;
        engine::Ref<engine::Animator> animator;
        engine::Ref<AnimEventTriggerDetector> relay;
        std::vector<std::string> texts;
    };
    void SetPositiveBanner(Banner banner) { _positive = std::move(banner); }
    void SetNegativeBanner(Banner banner) { _negative = std::move(banner); }
    void SetSmallFeedbackParticle(engine::Ref<engine::Animator> animator,
                                  engine::Ref<AnimEventTriggerDetector> relay) {
        _heavenSmallFeedbackParticle = std::move(animator);
        _heavenSmallFeedbackParticleAnimEventTrigger = std::move(relay);
    }
    // The restart button and the object shown and hidden with it (the button with its shadow;
    // the button's own object when none is given).
    void SetRefreshLevelButton(engine::Ref<engine::Button> button,
                               engine::Ref<engine::GameObject> shown = {}) {
        _refreshLevelButton = std::move(button);
        _refreshLevelShown = std::move(shown);
    }
    void SetVibrateButton(engine::Ref<engine::Button> button) { _vibrateButton = std::move(button); }
    void SetVibrateToggle(engine::Ref<engine::GameObject> on, engine::Ref<engine::GameObject> off) {
        _vibrateOn = std::move(on);
        _vibrateOff = std::move(off);
    }
    void SetHideableObjects(engine::Ref<engine::GameObject> group) { _hideableObjects = std::move(group); }
    void SetInputEventHandler(engine::Ref<InputEventHandler> handler) {
        _inputEventHandler = std::move(handler);
    }

protected:
    void OnBeforeOpen(const std::any& parameters) override;
    void OnAfterOpen(const std::any&) override {}
    void OnBeforeClose() override;
    void OnAfterClose() override {}

private:
    void OnLevelSessionStarted();
    void OnPrimaryScoreChanged(int amount, bool showTextChange, FeedbackType feedback);
    void OnSecondaryScoreChanged(int amount, FeedbackType feedback);
    void ChangeCounter(int amount, bool showTextChange);
    // The feedback of one money's change, by amount and kind (the same rule for both moneys).
    void PlayFeedback(int amount, FeedbackType feedback, void (GamePanelUI::*smallPositive)(),
                      void (GamePanelUI::*largePositive)(), void (GamePanelUI::*largeNegative)());

    void HeavenSmallPositive();
    void HeavenLargePositive();
    void HeavenLargeNegative();
    void HellSmallPositive();
    void HellLargePositive();
    void HellLargeNegative();
    // Sets the one flag `playing` and clears the others.
    void SetOnlyPlaying(bool& playing);
    void ShowBanner(Banner& banner, const char* trigger);
    void CloseAllBanners();
    void OnBannerEvent(const std::string& key, bool& playing);
    void OnParticleEvent(const std::string& key);

    void RefreshVibrationToggle();
    void SetRestartButtonActive(bool active);
    engine::GameObject* RestartButtonObject() const;
    void OnChestRoomOpened();
    TweenWrapper Wait(float seconds, void (*step)(GamePanelUI&));

    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Text> _currentPrimaryScoreText;
    engine::Ref<engine::Text> _gainedPrimaryScoreText;
    engine::Ref<engine::Text> _lostPrimaryScoreText;
    engine::Ref<engine::Animator> _heavenScoreAnimator;
    Banner _positive;
    Banner _negative;
    engine::Ref<engine::Animator> _heavenSmallFeedbackParticle;
    engine::Ref<AnimEventTriggerDetector> _heavenSmallFeedbackParticleAnimEventTrigger;
    engine::Ref<engine::Button> _refreshLevelButton;
    engine::Ref<engine::GameObject> _refreshLevelShown;
    engine::Ref<engine::Button> _vibrateButton;
    engine::Ref<engine::GameObject> _vibrateOn;
    engine::Ref<engine::GameObject> _vibrateOff;
    engine::Ref<engine::GameObject> _hideableObjects;
    engine::Ref<InputEventHandler> _inputEventHandler;

    TweenWrapper _heavenScoreTween;
    TweenWrapper _heavenPositiveDelay;
    TweenWrapper _heavenNegativeDelay;
    TweenWrapper _hellPositiveDelay;
    TweenWrapper _hellNegativeDelay;
    bool _heavenPositiveFeedbackPlaying = false;
    bool _heavenNegativeFeedbackPlaying = false;
    bool _hellPositiveFeedbackPlaying = false;
    bool _hellNegativeFeedbackPlaying = false;
    int _targetScore = 0;

    std::vector<engine::Subscription> _subscriptions;
    engine::Subscription _particleSubscription;
    engine::Subscription _chestRoomClosedSubscription;
    bool _restartActiveBeforeChestRoom = true;
    engine::UIEvent<>::ListenerId _refreshListener = 0;
    engine::UIEvent<>::ListenerId _vibrateListener = 0;
};

}  // namespace game
