/*
 * Turns level, score, mini-game, popup and chest-room events into what the heads-up panel shows
 * and the haptics it plays. Opening the panel wires the events to handlers and closing it unhooks
 * the buttons and the subscription list. A score change runs through the counter update first and
 * then a dispatcher that picks small and large feedback for that money. Large feedback is delayed
 * by a wait, and four playing flags shared by both moneys decide whether a new request is
 * accepted. Engine references are fetched and checked at each use, so an unset text, button or
 * animator is skipped.
 */
#include "ui/panels/GamePanelUI.h"

#include <cstdlib>
#include <string>

#include "core/data/GameDataManager.h"
#include "core/haptics/VibrationManager.h"
#include "core/level/LevelManager.h"
#include "core/minigame/MiniGameSystemManager.h"
#include "core/util/Extensions.h"
#include "core/util/LTweenExtension.h"
#include "engine/tween/Tween.h"
#include "meta/keys/RewardedKeysManager.h"
#include "ui/LevelCaption.h"
#include "ui/popups/LevelCompletePopupUI.h"
#include "ui/popups/LevelEndPopupUI.h"

namespace game {

namespace {

using Keys = Managers::RewardedKeysManager;

}  // namespace

void GamePanelUI::OnBeforeOpen(const std::any&) {
    if (auto* button = _refreshLevelButton.Get())
        _refreshListener = button->OnClick.AddListener(*this, [] { RestartLevelClicked.Raise(); });
    if (auto* button = _vibrateButton.Get()) {
        // The event goes first because the player data flips the setting in answer to it;
        // refreshing before the raise would draw the old state.
        _vibrateListener = button->OnClick.AddListener(*this, [this] {
            VibrationButtonClicked.Raise();
            RefreshVibrationToggle();
        });
    }
    // This event carries no text flag, so true is passed and a loss shows its "-N" text.
    _subscriptions.push_back(LevelManager::Scored.Subscribe(
        [this](int amount, FeedbackType feedback) { OnPrimaryScoreChanged(amount, true, feedback); }));
    _subscriptions.push_back(LevelManager::SecondaryScored.Subscribe(
        [this](int amount, FeedbackType feedback) { OnSecondaryScoreChanged(amount, feedback); }));
    _subscriptions.push_back(LevelManager::NonMiniGameRelatedScoreUpdated.Subscribe(
        [this](int amount, bool showText, FeedbackType feedback) {
            OnPrimaryScoreChanged(amount, showText, feedback);
        }));
    _subscriptions.push_back(LevelManager::NonMiniGameRelatedSecondaryScoreUpdated.Subscribe(
        [this](int amount, bool, FeedbackType feedback) { OnSecondaryScoreChanged(amount, feedback); }));
    _subscriptions.push_back(
        LevelManager::LevelSessionStarted.Subscribe([this] { OnLevelSessionStarted(); }));
    _subscriptions.push_back(MiniGameSystemManager::MiniGameStartedWithHideRestartOption.Subscribe(
        [this] { SetRestartButtonActive(false); }));
    _subscriptions.push_back(MiniGameSystemManager::MiniGameFinishedWithHideRestartOption.Subscribe(
        [this] { SetRestartButtonActive(true); }));
    _subscriptions.push_back(Keys::RewardedGameOpened.Subscribe([this] { OnChestRoomOpened(); }));
    _subscriptions.push_back(
        LevelEndPopupUI::OnLevelEndPopUpOpen.Subscribe([this] { CloseHideableObjects(); }));
    _subscriptions.push_back(
        LevelCompletePopupUI::OnLevelCompletePopUpOpen.Subscribe([this] { CloseHideableObjects(); }));
    // The handler gets the matching playing flag by reference, so one handler serves both banners
    // and clears the right flag.
    if (auto* relay = _positive.relay.Get()) {
        _subscriptions.push_back(relay->AnimEventOccured.Subscribe(
            [this](const std::string& key) { OnBannerEvent(key, _heavenPositiveFeedbackPlaying); }));
    }
    if (auto* relay = _negative.relay.Get()) {
        _subscriptions.push_back(relay->AnimEventOccured.Subscribe(
            [this](const std::string& key) { OnBannerEvent(key, _heavenNegativeFeedbackPlaying); }));
    }
    // The setting and the group may have changed while the panel was closed, so both are brought
    // up to date before it shows.
    RefreshVibrationToggle();
    OpenHideableObjects();
}

void GamePanelUI::OnBeforeClose() {
    if (auto* button = _refreshLevelButton.Get()) button->OnClick.RemoveListener(_refreshListener);
    if (auto* button = _vibrateButton.Get()) button->OnClick.RemoveListener(_vibrateListener);
    _subscriptions.clear();
}

void GamePanelUI::OpenHideableObjects() {
    if (auto* group = _hideableObjects.Get()) group->SetActive(true);
}

void GamePanelUI::CloseHideableObjects() {
    if (auto* group = _hideableObjects.Get()) group->SetActive(false);
}

void GamePanelUI::OnLevelSessionStarted() {
    if (auto* text = _levelText.Get()) text->SetText(LevelCaption::Current());
    // The starting score is written straight to the text, with no delay and no gain or loss
    // animation. Without a session the counter keeps its old text.
    const auto& session = LevelManager::Session();
    if (auto* text = _currentPrimaryScoreText.Get(); text && session)
        text->SetText(std::to_string(session->Score()));
    OpenHideableObjects();
}

// ---- Money changes -------------------------------------------------------------------------

void GamePanelUI::OnPrimaryScoreChanged(int amount, bool showTextChange, FeedbackType feedback) {
    // The counter goes before the feedback, and for the primary money only; a secondary change
    // never touches the counter.
    ChangeCounter(amount, showTextChange);
    PlayFeedback(amount, feedback, &GamePanelUI::HeavenSmallPositive, &GamePanelUI::HeavenLargePositive,
                 &GamePanelUI::HeavenLargeNegative);
}

void GamePanelUI::OnSecondaryScoreChanged(int amount, FeedbackType feedback) {
    PlayFeedback(amount, feedback, &GamePanelUI::HellSmallPositive, &GamePanelUI::HellLargePositive,
                 &GamePanelUI::HellLargeNegative);
}

// The member pointers let both moneys share one rule. With SmallAndLargeFeedback, +50 calls the
// small and then the large positive step, while -50 calls the large negative alone. With
// SmallFeedback, 0 or -50 calls nothing, as there is no small negative step.
void GamePanelUI::PlayFeedback(int amount, FeedbackType feedback, void (GamePanelUI::*smallPositive)(),
                               void (GamePanelUI::*largePositive)(), void (GamePanelUI::*largeNegative)()) {
    const bool small =
        feedback == FeedbackType::SmallAndLargeFeedback || feedback == FeedbackType::SmallFeedback;
    const bool large =
        feedback == FeedbackType::SmallAndLargeFeedback || feedback == FeedbackType::LargeFeedback;
    if (amount > 0) {
        if (small) (this->*smallPositive)();
        if (large) (this->*largePositive)();
    } else if (large) {
        (this->*largeNegative)();
    }
}

void GamePanelUI::ChangeCounter(int amount, bool showTextChange) {
    // This must run before _targetScore is replaced below, because the delayed write reads that
    // member when it runs. Take a counter at 100 and +50, then +20 within 0.85 s: the second call
    // writes 150 at once, sets the target to 170, and 170 appears 0.85 s later.
    _heavenScoreTween.Cancel(true);  // a pending update writes its target now
    // The flag is not consulted for a gain; it decides only whether a zero or negative amount
    // shows the loss text.
    if (amount > 0) {
        if (auto* text = _gainedPrimaryScoreText.Get()) text->SetText("+" + std::to_string(amount));
        if (auto* animator = _heavenScoreAnimator.Get()) animator->SetTrigger("Gain");
    } else if (showTextChange) {
        if (auto* text = _lostPrimaryScoreText.Get()) text->SetText("-" + std::to_string(std::abs(amount)));
        if (auto* animator = _heavenScoreAnimator.Get()) animator->SetTrigger("Loss");
    }
    const auto& session = LevelManager::Session();
    // With no session the last target is kept, so the delayed write repeats a known score instead
    // of failing.
    _targetScore = session ? session->Score() : _targetScore;
    engine::GameObject& host = gameObject();
    // The callback holds a Ref and tests it, since the panel may be gone by the time the delay
    // ends.
    auto write = [self = engine::Ref<GamePanelUI>(this)] {
        if (!self) return;
        if (auto* text = self->_currentPrimaryScoreText.Get())
            text->SetText(std::to_string(self->_targetScore));
    };
    _heavenScoreTween = LTweenExtension::GetWrapped(
        engine::Tween::DelayedCall(host, kCounterDelaySeconds, write).SetIgnoreTimeScale(), host);
}

// The step is a plain function pointer, so lambdas passed here cannot capture; they reach the
// panel through their argument. The caller must keep the returned wrapper if it wants to cancel
// the wait.
TweenWrapper GamePanelUI::Wait(float seconds, void (*step)(GamePanelUI&)) {
    engine::GameObject& host = gameObject();
    auto run = [self = engine::Ref<GamePanelUI>(this), step] {
        if (self) step(*self);
    };
    return LTweenExtension::GetWrapped(engine::Tween::DelayedCall(host, seconds, run).SetIgnoreTimeScale(),
                                       host);
}

// The argument refers to one of the four members, so it has to be set after they are all cleared;
// setting it first would lose it.
void GamePanelUI::SetOnlyPlaying(bool& playing) {
    _heavenPositiveFeedbackPlaying = false;
    _heavenNegativeFeedbackPlaying = false;
    _hellPositiveFeedbackPlaying = false;
    _hellNegativeFeedbackPlaying = false;
    playing = true;
}

// ---- Primary feedback ----------------------------------------------------------------------

void GamePanelUI::HeavenSmallPositive() {
    // The object's active state doubles as the "burst playing" flag. A request during a burst
    // returns before the haptic too, so quick gains do not stack pulse trains. With no particle
    // set, the haptic still plays.
    auto* particle = _heavenSmallFeedbackParticle.Get();
    if (particle && particle->gameObject().ActiveInHierarchy()) return;  // a burst is playing
    if (particle) {
        if (auto* relay = _heavenSmallFeedbackParticleAnimEventTrigger.Get()) {
            _particleSubscription =
                relay->AnimEventOccured.Subscribe([this](const std::string& key) { OnParticleEvent(key); });
        }
        particle->gameObject().SetActive(true);
        particle->SetTrigger("Play");
    }
    VibrationManager::TriggerVibration(HapticFeedbackTypes::MediumImpact, 1.0f, 5.0f, true);
}

void GamePanelUI::OnParticleEvent(const std::string& key) {
    if (key != "Finished") return;
    // Ending the subscription and hiding the object together make way for the next burst, which
    // subscribes afresh.
    _particleSubscription.Reset();
    if (auto* particle = _heavenSmallFeedbackParticle.Get()) particle->gameObject().SetActive(false);
}

void GamePanelUI::HeavenLargePositive() {
    // The flag is set when the banner appears, not when it is requested, so requests during the
    // wait still pass and restart it. Requests at 0 s and 0.5 s give two Success haptics but one
    // banner, at 1.2 s.
    if (_heavenPositiveFeedbackPlaying) return;
    _heavenPositiveDelay.Cancel(false);
    _heavenPositiveDelay = Wait(kHeavenPositiveDelaySeconds, [](GamePanelUI& panel) {
        panel.SetOnlyPlaying(panel._heavenPositiveFeedbackPlaying);
        panel.ShowBanner(panel._positive, "Success");
    });
    VibrationManager::Vibrate(HapticFeedbackTypes::Success);
}

// This wait is independent of the positive one. If both start together, the negative banner shows
// at 0.3 s and the positive one replaces it at 0.7 s, taking over the playing flag.
void GamePanelUI::HeavenLargeNegative() {
    if (_heavenNegativeFeedbackPlaying) return;
    _heavenNegativeDelay.Cancel(false);
    _heavenNegativeDelay = Wait(kNegativeDelaySeconds, [](GamePanelUI& panel) {
        panel.SetOnlyPlaying(panel._heavenNegativeFeedbackPlaying);
        panel.ShowBanner(panel._negative, "Fail");
    });
}

void GamePanelUI::ShowBanner(Banner& banner, const char* trigger) {
    // Both banners are closed first, so at most one is visible, and a banner still on its way out
    // is switched off before it is started again.
    CloseAllBanners();
    if (auto* text = banner.text.Get()) text->SetText(Extensions::PickRandom(banner.texts));
    if (auto* animator = banner.animator.Get()) {
        animator->gameObject().SetActive(true);
        animator->SetTrigger(trigger);
    }
}

void GamePanelUI::CloseAllBanners() {
    for (Banner* banner : {&_positive, &_negative}) {
        if (auto* animator = banner->animator.Get()) animator->gameObject().SetActive(false);
    }
}

// "OverlapReset" comes as the banner starts to leave, so a new request is accepted from then on,
// before "FeedBackAnimEnd" hides the objects.
void GamePanelUI::OnBannerEvent(const std::string& key, bool& playing) {
    if (key == "FeedBackAnimEnd")
        CloseAllBanners();
    else if (key == "OverlapReset")
        playing = false;
}

// ---- Secondary feedback: haptics only ------------------------------------------------------

void GamePanelUI::HellSmallPositive() {
    VibrationManager::TriggerVibration(HapticFeedbackTypes::MediumImpact, 1.0f, 5.0f, true);
}

void GamePanelUI::HellLargePositive() {
    if (_hellPositiveFeedbackPlaying) return;
    _hellPositiveDelay.Cancel(false);
    VibrationManager::Vibrate(HapticFeedbackTypes::Success);
    _hellPositiveDelay = Wait(kHellPositiveDelaySeconds, [](GamePanelUI& panel) {
        panel.SetOnlyPlaying(panel._hellPositiveFeedbackPlaying);
        // A primary banner still showing is cut off here. Its flag was cleared on the line above,
        // so the next primary request is not refused on account of a banner that is gone.
        panel.CloseAllBanners();
    });
}

void GamePanelUI::HellLargeNegative() {
    if (_hellNegativeFeedbackPlaying) return;
    // Unlike the other large feedbacks, a pending wait is not cancelled: each request closes the
    // banners 0.3 s after it.
    _hellNegativeDelay = Wait(kNegativeDelaySeconds, [](GamePanelUI& panel) {
        panel.SetOnlyPlaying(panel._hellNegativeFeedbackPlaying);
        panel.CloseAllBanners();
    });
}

// ---- Buttons and the chest room ------------------------------------------------------------

void GamePanelUI::RefreshVibrationToggle() {
    const bool enabled = GameDataManager::IsVibrateEnabled();
    if (auto* on = _vibrateOn.Get()) on->SetActive(enabled);
    if (auto* off = _vibrateOff.Get()) off->SetActive(!enabled);
}

// Returns null when neither object is set, so callers must check the result.
engine::GameObject* GamePanelUI::RestartButtonObject() const {
    if (auto* shown = _refreshLevelShown.Get()) return shown;
    auto* button = _refreshLevelButton.Get();
    return button ? &button->gameObject() : nullptr;
}

void GamePanelUI::SetRestartButtonActive(bool active) {
    if (auto* shown = RestartButtonObject()) shown->SetActive(active);
}

void GamePanelUI::OnChestRoomOpened() {
    if (ChestroomOpen) return;  // already waiting for the close: keep the state from before
    ChestroomOpen = true;
    const auto* shown = RestartButtonObject();
    // The state has to be read before the button is hidden below, or false would always be
    // remembered. If a mini-game had already hidden the button, false is stored and closing the
    // chest room leaves it hidden.
    _restartActiveBeforeChestRoom = shown && shown->ActiveSelf();
    SetRestartButtonActive(false);
    // Kept in its own member, apart from the list, so that the close handler can end this one
    // subscription; the next opening makes a new one.
    _chestRoomClosedSubscription = Keys::RewardedGameClosed.Subscribe([this] {
        ChestroomOpen = false;
        _chestRoomClosedSubscription.Reset();
        SetRestartButtonActive(_restartActiveBeforeChestRoom);
    });
}

}  // namespace game
