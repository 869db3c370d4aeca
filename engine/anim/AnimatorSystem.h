#pragma once
// The animators of one world: every active and enabled Animator, updated in creation order in
// FramePhase::Animation. Animators join in OnEnable and leave in OnDisable; one enabled during
// the pass is first updated in the next frame, one disabled during the pass is skipped.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

class Animator;

class AnimatorSystem final : public WorldSystem {
public:
    explicit AnimatorSystem(World& world);

    void Add(Animator& animator);
    void Remove(Animator& animator);
    // The frame's pass (FramePhase::Animation).
    void Update();
    std::size_t Count() const;

private:
    std::vector<Ref<Animator>> _animators;  // sorted by creation serial
    std::vector<Ref<Animator>> _pass;       // the snapshot an update walks; reused, so no allocation
};

}  // namespace engine
