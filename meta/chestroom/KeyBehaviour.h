#pragma once
// One key of the chest room's row. UseKey marks it used and plays its "Use" animation; ResetKey
// makes it free again and plays "Reset". The animation triggers fire only while the animator is
// set, active and enabled (a hidden room's keys change state without animating).
//
// Editor-set field (scene builder code): the animator.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class KeyBehaviour final : public engine::Component {
public:
    static constexpr const char* kUseTrigger = "Use";
    static constexpr const char* kResetTrigger = "Reset";

    bool IsUsed() const { return _isUsed; }
    void UseKey();
    void ResetKey();

    void SetAnimator(engine::Ref<engine::Animator> animator) { _animator = std::move(animator); }

private:
    void Fire(const char* trigger);

    engine::Ref<engine::Animator> _animator;
    bool _isUsed = false;
};

}  // namespace game
