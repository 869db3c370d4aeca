/*
 * Runs one showing of the level-end popup from the open hooks, through two animation events, to
 * the close. OnBeforeOpen resets the texts, OnAfterOpen reads the result and arms _clickEnabled,
 * the opening's event schedules MoveOn, and the closing's event asks the UIManager to close.
 * _moveOnCall and _clickEnabled together keep a showing from moving on twice.
 */
#include "ui/popups/LevelEndPopupUI.h"

#include <vector>

#include "core/level/LevelManager.h"
#include "core/util/LTweenExtension.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "ui/LevelCaption.h"
#include "ui/manager/UIManager.h"

namespace game {

void LevelEndPopupUI::Awake() {
    if (auto* relay = _eventTriggerDetector.Get())
        relay->AnimEventOccured.Subscribe(*this, [this](const std::string& key) { OnAnimEvent(key); });
}

void LevelEndPopupUI::OnBeforeOpen(const std::any&) {
    if (auto* text = _levelText.Get()) text->SetText(LevelCaption::Current());
    // The same object serves later showings, so a line left visible by an earlier success is
    // hidden before the new result is read.
    if (auto* line = _resultText.Get()) line->gameObject().SetActive(false);
    OnLevelEndPopUpOpen.Raise();
}

void LevelEndPopupUI::OnAfterOpen(const std::any& parameters) {
    if (ReadSuccess(parameters)) {
        if (auto* line = _resultText.Get()) {
            line->SetText(std::string(kSuccessLine));
            line->gameObject().SetActive(true);
        }
        if (auto* manager = gameObject().GetComponentInParent<UIManager>(true))
            manager->ShowTransition(TransitionParticleTypes::HeavenParticles);
    }
    _clickEnabled = true;
}

void LevelEndPopupUI::OnBeforeClose() {
    // A pending move-on is kept: whatever closes the popup, the next level still loads.
}

void LevelEndPopupUI::OnAfterClose() {
    OnLevelEndPopUpClose.Raise();
}

// The pointer form of any_cast yields null on a type mismatch instead of throwing, so an empty
// any, an empty vector and a first item of another type all reach the error below. A first item of
// true gives true; an int 1 is not a bool, so it is logged and gives false.
bool LevelEndPopupUI::ReadSuccess(const std::any& parameters) {
    if (const auto* items = std::any_cast<std::vector<std::any>>(&parameters); items && !items->empty()) {
        if (const bool* success = std::any_cast<bool>(&items->front())) return *success;
    }
    engine::log::Error(
        "LevelEndPopupUI: the open parameter is not a completion object whose first item is a bool; "
        "showing the level as not completed");
    return false;
}

void LevelEndPopupUI::OnAnimEvent(const std::string& key) {
    if (key == "OpeningFinished") {
        if (engine::Tween::IsActive(_moveOnCall.Id())) return;
        engine::GameObject& host = gameObject();
        // Holds a Ref instead of the raw this, so the delayed call does nothing if the popup no
        // longer exists when it fires.
        auto moveOn = [self = engine::Ref<LevelEndPopupUI>(this)] {
            if (self) self->MoveOn();
        };
        _moveOnCall =
            LTweenExtension::GetWrapped(engine::Tween::DelayedCall(host, kMoveOnDelaySeconds, moveOn), host);
    } else if (key == "ClosingFinished") {
        if (auto* manager = gameObject().GetComponentInParent<UIManager>(true)) manager->CloseCurrentPopup();
    }
}

void LevelEndPopupUI::MoveOn() {
    if (!_clickEnabled) return;
    _clickEnabled = false;
    // Only an open popup plays its closing: a trigger set on the hidden animator would be kept
    // and close the next showing as soon as it opens.
    if (auto* animator = _levelEndAnimator.Get(); animator && IsOpen()) animator->SetTrigger("End");
    NextLevelClicked.Raise();
}

}  // namespace game
