/*
 * Decides when the rate-us prompt appears and runs it until it closes. Enable() counts the call in
 * PlayerPrefs and may open the overlay; the overlay hooks then wire the buttons and start the
 * opening animation. Both buttons end in Disable(), which hands the actual close to
 * PlayAnimationNamed as an action to run after the ending. The stored state outlives the session,
 * while _animationTask holds the single wait in progress, which a new animation or a close
 * cancels.
 */
#include "ui/overlays/AndroidRateUs.h"

#include <string>

#include "core/config/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Time.h"
#include "services/root/Qarvel.h"
#include "services/social/IRatingSystem.h"
#include "ui/manager/UIManager.h"

namespace game {

namespace {

using engine::PlayerPrefs;

// Plays out a state that PlayAnimationNamed started, then runs the action.
engine::Task WaitForStateThenRun(engine::Ref<engine::Animator> animator, std::string name,
                                 std::function<void()> action, double deadline) {
    // The lambda refers to the coroutine's own parameters, which live in its frame across
    // suspensions; that is why animator and name are taken by value. A destroyed animator ends the
    // wait too, and the action still runs.
    std::function<bool()> entered = [&animator, &name, deadline] {
        return !animator || animator->GetCurrentAnimatorStateInfo(0).IsName(name) ||
               engine::Time::UnscaledTimeAsDouble() >= deadline;
    };
    co_await engine::WaitUntil(entered);
    // Read only now, because before the state is entered this would be the length of the previous
    // one. After a timeout it is the length of whatever state layer 0 is in.
    const float length = animator ? animator->GetCurrentAnimatorStateInfo(0).length : 0.0f;
    co_await engine::WaitForSeconds(length);
    if (action) action();
}

}  // namespace

int AndroidRateUs::State() {
    return PlayerPrefs::GetInt(kStateKey, kActive);
}
int AndroidRateUs::ShowAttempts() {
    return PlayerPrefs::GetInt(kAttemptCountKey, 0);
}
int AndroidRateUs::ShowCount() {
    return PlayerPrefs::GetInt(kShowCountKey, 0);
}

// Searches upwards from the prompt's own object, so the prompt has to sit below the UIManager in
// the hierarchy; callers handle null.
UIManager* AndroidRateUs::Switchboard() const {
    return gameObject().GetComponentInParent<UIManager>(true);
}

void AndroidRateUs::Enable() {
    if (State() != kActive) return;
    const int attempts = ShowAttempts();
    // Stored before the checks below, so a call that fails on the interval or on a missing
    // UIManager still uses up its attempt number.
    PlayerPrefs::SetInt(kAttemptCountKey, attempts + 1);

    const int every = GameConfig::RateUsShowInEachXCall();
    if (every < 1) {
        engine::log::Warn("AndroidRateUs: RateUsShowInEachXCall is {} (below 1), the prompt does not open",
                          every);
        return;
    }
    if (attempts % every != 0) return;

    UIManager* ui = Switchboard();
    if (!ui) {
        engine::log::Error("AndroidRateUs: no UIManager above the prompt, it cannot open");
        return;
    }
    if (ui->IsOverlayOpen(OverlayType())) return;  // still open: not a second show
    ui->OpenOverlay(OverlayType());

    const int shows = ShowCount() + 1;
    PlayerPrefs::SetInt(kShowCountKey, shows);
    // With a maximum of 3 and an interval of 14, the shows fall on calls 1, 15 and 29, and the
    // third writes kExhausted while the prompt is still on screen.
    if (shows >= _maxShowCount) PlayerPrefs::SetInt(kStateKey, kExhausted);
}

void AndroidRateUs::OnBeforeOpen(const std::any&) {
    SetButtonsInteractable(true);
    if (_noThanksButton)
        _noThanksListener = _noThanksButton->OnClick.AddListener(*this, [this] { OnNoThanksClicked(); });
    if (_rateButton) _rateListener = _rateButton->OnClick.AddListener(*this, [this] { OnRateUsClicked(); });
}

void AndroidRateUs::OnAfterOpen(const std::any&) {
    if (_animator && _animator->HasState(0, kOpeningState)) _animator->Play(kOpeningState, 0, 0.0f);
}

void AndroidRateUs::OnBeforeClose() {
    // Drops an ending that is still waiting, so its action cannot close a prompt that has been
    // opened again in the meantime.
    engine::StopTask(_animationTask);
    if (_noThanksButton) _noThanksButton->OnClick.RemoveListener(_noThanksListener);
    if (_rateButton) _rateButton->OnClick.RemoveListener(_rateListener);
}

void AndroidRateUs::OnRateUsClicked() {
    SetButtonsInteractable(false);
    Vantora::Qarvel::Qarvel::RatingSystem().Rate();
    // Written before the ending starts, so the choice is kept even if the animation is cut short.
    // On the last permitted show it replaces the kExhausted that Enable() stored.
    PlayerPrefs::SetInt(kStateKey, kRated);
    Disable();
}

void AndroidRateUs::OnNoThanksClicked() {
    SetButtonsInteractable(false);
    Disable();
}

void AndroidRateUs::Disable() {
    // The action may run seconds later, so it holds a Ref and tests it instead of using a bare
    // this. Without a UIManager the overlay closes itself.
    const engine::Ref<AndroidRateUs> self(this);
    PlayAnimationNamed(
        kEndingState, _animator.Get(),
        [self] {
            if (!self) return;
            if (UIManager* ui = self->Switchboard())
                ui->CloseOverlay(self->OverlayType());
            else
                self->Close();
        },
        1.0f);
}

void AndroidRateUs::PlayAnimationNamed(std::string_view name, engine::Animator* animator,
                                       std::function<void()> action, float speed) {
    // In these cases the action runs synchronously, before this method returns, so a caller must
    // not count on a delay.
    if (name.empty() || !animator || !animator->HasState(0, name) || !gameObject().ActiveInHierarchy()) {
        if (action) action();
        return;
    }
    for (const auto& parameter : animator->Parameters())
        if (parameter.type == engine::AnimatorControllerParameterType::Float &&
            parameter.name == kDirectionParameter)
            animator->SetFloat(parameter.name, speed);
    animator->Play(name, 0, 0.0f);
    // Stopping the earlier wait also discards its action: of two animations in a row, only the
    // later one's action runs.
    engine::StopTask(_animationTask);
    _animationTask = engine::StartTask(
        *this,
        WaitForStateThenRun(engine::Ref<engine::Animator>(*animator), std::string(name), std::move(action),
                            engine::Time::UnscaledTimeAsDouble() + kStateEnterTimeout));
}

void AndroidRateUs::SetButtonsInteractable(bool interactable) {
    if (_noThanksButton) _noThanksButton->SetInteractable(interactable);
    if (_rateButton) _rateButton->SetInteractable(interactable);
}

}  // namespace game
