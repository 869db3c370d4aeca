/*
 * Configures a sequence through its id, the only state the handle has. Steps go directly to the
 * TweenSystem found for that id, while settings go through a temporary TweenHandle carrying the
 * same id. Copies of a handle therefore all act on the same sequence.
 */
#include "engine/tween/SequenceHandle.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
    if (TweenSystem* system = TweenSystem::Find(_id))
        system->Append(_id, tween.Id());
    else
        log::Warn("tween sequence append: the sequence does not belong to this world");
    // Returned after a warning too, so the rest of a call chain still runs.
    return *this;
}

SequenceHandle& SequenceHandle::AppendDelay(float seconds) {
    if (TweenSystem* system = TweenSystem::Find(_id))
        system->AppendDelay(_id, seconds);
    else
        log::Warn("tween sequence delay: the sequence does not belong to this world");
    return *this;
}

SequenceHandle& SequenceHandle::SetDelay(float seconds) {
    // The temporary handle may die at once, since the setting is applied by id.
    Handle().SetDelay(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::SetIgnoreTimeScale(bool ignore) {
    Handle().SetIgnoreTimeScale(ignore);
    return *this;
}

SequenceHandle& SequenceHandle::SetOnStart(std::function<void()> fn) {
    Handle().SetOnStart(std::move(fn));
    return *this;
}

SequenceHandle& SequenceHandle::SetOnComplete(std::function<void()> fn) {
    Handle().SetOnComplete(std::move(fn));
    return *this;
}

}  // namespace engine
