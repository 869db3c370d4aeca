/*
 * Turns calls on a small id into reads and writes of the tween's slot in the current world's pool.
 * Each setter looks the slot up afresh through TweenSystem::Resolve, does nothing when that gives
 * null, and returns *this so that calls chain. The setters only store values; TweenSystem::Step
 * reads them on later updates.
 */
#include "engine/tween/TweenHandle.h"

#include <climits>
#include <cmath>
#include <utility>

#include "engine/log/Log.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

using tween_detail::Kind;
using tween_detail::Slot;

bool TweenHandle::IsActive() const {
    const TweenSystem* system = TweenSystem::Find(_id);
    // Find only proves that the id's pool is current. The pool also answers false once the host is
    // gone, even before an update has retired the slot.
    return system && system->IsActive(_id);
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (Slot* s = TweenSystem::Resolve(_id)) {
        if (std::isnan(seconds) || seconds < 0.0f) {
            log::Warn("tween delay of {} seconds is invalid; using 0", seconds);
            seconds = 0.0f;
        }
        s->delay = seconds;
    }
    return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (Slot* s = TweenSystem::Resolve(_id)) {
        s->ease = ease;
        // The last SetEase call wins: a curve set earlier stays in the slot, but Apply ignores it.
        s->useCurve = false;
    }
    return *this;
}

TweenHandle& TweenHandle::SetEase(const AnimationCurve& curve) {
    if (Slot* s = TweenSystem::Resolve(_id)) {
        s->curve = curve;
        s->useCurve = true;
    }
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
    if (Slot* s = TweenSystem::Resolve(_id)) {
        if (s->kind == Kind::Sequence) {
            log::Warn("loops are not supported on a tween sequence; ignored");
            return *this;
        }
        s->loopType = type;
        if (count < 0) {
            s->passesLeft = -1;
        } else {
            // The upper clamp keeps 2 * cycles from overflowing. A yoyo cycle is two passes, so
            // SetLoops(3, Yoyo) stores 6, while SetLoops(0, Restart) stores 1.
            const int cycles = std::min(std::max(count, 1), INT_MAX / 2);
            s->passesLeft = type == LoopType::Yoyo ? 2 * cycles : cycles;
        }
    }
    return *this;
}

TweenHandle& TweenHandle::SetIgnoreTimeScale(bool ignore) {
    if (Slot* s = TweenSystem::Resolve(_id)) s->ignoreTimeScale = ignore;
    return *this;
}

TweenHandle& TweenHandle::SetOnStart(std::function<void()> fn) {
    if (Slot* s = TweenSystem::Resolve(_id)) s->onStart = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::SetOnUpdate(std::function<void(float)> fn) {
    if (Slot* s = TweenSystem::Resolve(_id)) s->onUpdate = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::SetOnLoop(std::function<void()> fn) {
    if (Slot* s = TweenSystem::Resolve(_id)) s->onLoop = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::SetOnComplete(std::function<void()> fn) {
    if (Slot* s = TweenSystem::Resolve(_id)) s->onComplete = std::move(fn);
    return *this;
}

std::function<void()> TweenHandle::TakeOnStart() {
    // Emptying the slot's callback keeps Step from running it a second time.
    if (Slot* s = TweenSystem::Resolve(_id)) return std::exchange(s->onStart, {});
    return {};
}

float TweenHandle::Direction() const {
    const Slot* s = TweenSystem::Resolve(_id);
    // A paused tween also gives 0, so use IsActive to tell it from an ended one.
    return s ? static_cast<float>(s->direction) : 0.0f;
}

TweenHandle& TweenHandle::SetDirection(float direction) {
    if (Slot* s = TweenSystem::Resolve(_id)) {
        if (std::isnan(direction)) {
            log::Warn("tween direction NaN is invalid; pausing the tween");
            direction = 0.0f;
        }
        s->direction = static_cast<std::int8_t>(direction > 0.0f ? 1 : direction < 0.0f ? -1 : 0);
    }
    return *this;
}

}  // namespace engine
