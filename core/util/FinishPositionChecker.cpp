/*
 * Polls the watched transform from a task and fires once; Init, FinishCheck and OnDisable share
 * the task handle, while the finished flag outlives any one polling run.
 */
#include "core/util/FinishPositionChecker.h"

namespace game {

void FinishPositionChecker::Init() {
    engine::StopTask(_polling);
    _polling = engine::StartTask(*this, Poll(CheckStartTime, CheckPeriod));
}

void FinishPositionChecker::FinishCheck() {
    _alreadyFinished = true;
    engine::StopTask(_polling);
}

void FinishPositionChecker::OnDisable() {
    engine::StopTask(_polling);
}

engine::Task FinishPositionChecker::Poll(float startTime, float period) {
    co_await engine::WaitForSeconds(startTime);
    for (;;) {
        if (CheckPosition()) co_return;
        co_await engine::WaitForSeconds(period);
    }
}

bool FinishPositionChecker::CheckPosition() {
    engine::Transform* watched = FollowTranform.Get();
    if (!watched || _alreadyFinished) return false;
    if (!(FinishValue < watched->Position().z)) return false;
    // The flag is set before Invoke, so a handler that calls IsFinished or FinishCheck already
    // finds the checker finished.
    _alreadyFinished = true;
    engine::StopTask(_polling);
    FinishEvent.Invoke();
    return true;
}

}  // namespace game
