/*
 * Runs a countdown while the soak is on, then reports its end at once and again 4 s later.
 */
#include "minigames/mirethpurlow/TimerBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "minigames/mirethpurlow/MirethPurlowMinigameManager.h"

namespace game::mirethpurlow {

void TimerBehaviour::Start() {
    _timer = std::make_unique<Timer>(_duration);
    _timer->OnTimerEnd.Subscribe(*this, [this] { OnEnd(); });
}

void TimerBehaviour::Update() {
    if (_run && _timer) _timer->Tick(engine::Time::DeltaTime());
}

void TimerBehaviour::OnEnd() {
    for (const auto& callback : _onTimerEnd) callback();
    TimerEnd = true;
    // The late callbacks are copied into the delayed call, so it never reads this component, which
    // DestroyTimer may have removed by then. Callbacks added after the soak's end are not in the
    // copy.
    engine::Tween::DelayedCall(gameObject(), kLateFinishSeconds, [late = _onTimerLateEnd] {
        for (const auto& callback : late) callback();
        if (MirethPurlowMinigameManager* manager = MirethPurlowMinigameManager::Instance.Get()) manager->FinishGame();
    });
}

void TimerBehaviour::DestroyTimer() {
    engine::Object::Destroy(*this);
}

}  // namespace game::mirethpurlow
