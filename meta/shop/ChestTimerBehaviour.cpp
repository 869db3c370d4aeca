/*
 * Runs the countdown on one tween, whose updates set the time left and redraw the label and whose
 * completion calls ResetTimer to begin the next round.
 */
#include "meta/shop/ChestTimerBehaviour.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace game {

void ChestTimerBehaviour::Initialize() {
    // The label is activated before CountDown, because Display skips an inactive one.
    if (_text) _text->gameObject().SetActive(true);
    _countingDown = true;
    _timeLeft = kTimer;
    CountDown();
}

void ChestTimerBehaviour::ResetTimer() {
    // Without this the old tween would go on writing _timeLeft beside the new one.
    _chestTimeTween.Cancel(false);
    Initialize();
}

void ChestTimerBehaviour::StopCounting() {
    // Cancelled without completion, since completing would start a new count.
    _chestTimeTween.Cancel(false);
    _countingDown = false;
    if (_text) _text->gameObject().SetActive(false);
}

void ChestTimerBehaviour::CountDown() {
    Display();
    _chestTimeTween = engine::TweenWrapper(engine::Tween::Value(gameObject(), 0.0f, kTimer, kTimer,
                                                                [this](float elapsed) {
                                                                    _timeLeft = kTimer - elapsed;
                                                                    if (_timeLeft < 0.0f) _timeLeft = 0.0f;
                                                                    Display();
                                                                })
                                               .SetEase(engine::Ease::Linear)
                                               .SetIgnoreTimeScale()
                                               .SetOnComplete([this] { ResetTimer(); }),
                                           gameObject());
}

std::string ChestTimerBehaviour::Format(float seconds) {
    const float left = seconds > 0.0f ? seconds : 0.0f;
    const int minutes = static_cast<int>(std::floor(left / 60.0f));
    // Both parts round down: 299.5 s gives 4 minutes and 59 seconds, "04:59".
    const int rest = static_cast<int>(std::floor(std::fmod(left, 60.0f)));
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, rest);
    return text;
}

void ChestTimerBehaviour::Display() {
    // While the label is hidden _timeLeft still moves on, so the next write after it is shown has
    // the current time.
    if (_text && _text->gameObject().ActiveInHierarchy()) _text->SetText(Format(_timeLeft));
}

}  // namespace game
