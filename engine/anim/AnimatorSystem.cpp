/*
 * Keeps a world's animators sorted by creation serial and advances them once per animation phase.
 * Enabled animators are inserted at their sorted place, and removal also sweeps out dead handles.
 * The update walks a copy, so event handlers may add or remove animators while it runs.
 */
#include "engine/anim/AnimatorSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/time/Time.h"

namespace engine {

AnimatorSystem::AnimatorSystem(World& world) {
    world.AddPhaseHandler(FramePhase::Animation, [this] { Update(); });
}

void AnimatorSystem::Add(Animator& animator) {
    // A second Add of the same animator changes nothing.
    for (const Ref<Animator>& a : _animators)
        if (a.Get() == &animator) return;
    // Keep creation order: a re-enabled animator goes back to its place.
    auto at = std::upper_bound(
        _animators.begin(), _animators.end(), animator.CreationSerial(),
        [](std::uint64_t serial, const Ref<Animator>& a) { return a && serial < a->CreationSerial(); });
    _animators.insert(at, Ref<Animator>(animator));
}

void AnimatorSystem::Remove(Animator& animator) {
    std::erase_if(_animators, [&](const Ref<Animator>& a) { return !a || a.Get() == &animator; });
}

std::size_t AnimatorSystem::Count() const {
    return static_cast<std::size_t>(
        std::count_if(_animators.begin(), _animators.end(), [](const auto& a) { return bool(a); }));
}

void AnimatorSystem::Update() {
    const float scaled = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();
    // Snapshot: animators enabled during the pass wait for the next frame.
    _pass.assign(_animators.begin(), _animators.end());
    for (const Ref<Animator>& ref : _pass) {
        Animator* a = ref.Get();
        // Checked at its turn, since an earlier animator's handlers may have destroyed or disabled
        // this one.
        if (!a || !a->IsActiveAndEnabled()) continue;
        a->Advance(a->UpdateMode() == AnimatorUpdateMode::UnscaledTime ? unscaled : scaled);
    }
}

}  // namespace engine
