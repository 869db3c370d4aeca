/*
 * Keeps the id of one tween and looks that tween up again on each call, so pausing, resuming or
 * cancelling one that has already ended changes nothing.
 */
#include "engine/tween/TweenWrapper.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

TweenWrapper::TweenWrapper(const TweenHandle& tween, GameObject& host) : _tween(tween.Id()), _host(host) {
    if (const tween_detail::Slot* s = TweenSystem::Resolve(_tween); s && s->host.get() != host.Life().get())
        log::Warn("TweenWrapper for a tween of another object than '{}': Cancel will not find it",
                  host.Name());
}

void TweenWrapper::Cancel(bool callOnComplete) {
    if (_tween.IsNone()) return;
    const TweenId id =
        std::exchange(_tween, TweenId{});  // forgotten first: a Cancel from the completion is a no-op
    // Only locals are used from here on, so a completion that assigns a new tween over this
    // wrapper does not have it cleared afterwards.
    Ref<GameObject> host = std::exchange(_host, Ref<GameObject>());
    if (GameObject* h = host.Get()) Tween::Kill(*h, id, callOnComplete);
}

void TweenWrapper::Pause() {
    if (!Tween::IsActive(_tween)) return;
    TweenHandle tween(_tween);
    const float direction = tween.Direction();
    // Without this return a second Pause would remember 0, and Resume, which reads 0 as nothing
    // remembered, would leave the tween stopped.
    if (direction == 0.0f) return;
    _resumeDirection = direction;
    tween.SetDirection(0.0f);
}

void TweenWrapper::Resume() {
    if (_resumeDirection == 0.0f || !Tween::IsActive(_tween)) return;
    TweenHandle(_tween).SetDirection(_resumeDirection);
}

}  // namespace engine
