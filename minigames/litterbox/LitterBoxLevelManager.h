#pragma once
// The intro of the litter-box level, on the level's root object with its animator.
//
// - Wake: the animator on this object is fetched.
// - Start: the animator is enabled and the intro plays (the scoop comes down into the box).
// - OnAnimationEnd() (the intro clip's end event "OnAnimationEnd"): the animator is disabled and
//   the scoop's PoopScoopController is enabled, which then subscribes to its input at its start.
//   Before that the scoop does not react to the finger.
//
// Editor-set: SetController (the scoop's mover, disabled in the scene).

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game::litterbox {

class PoopScoopController;

class LitterBoxLevelManager final : public engine::Component, public engine::IAnimationEventReceiver {
public:
    static constexpr const char* kEndEvent = "OnAnimationEnd";

    void SetController(const engine::Ref<PoopScoopController>& controller) { _controller = controller; }

    void OnAnimationEnd();
    void OnAnimationEvent(std::string_view function, std::string_view text) override;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<PoopScoopController> _controller;
    engine::Ref<engine::Animator> _animator;
};

}  // namespace game::litterbox
