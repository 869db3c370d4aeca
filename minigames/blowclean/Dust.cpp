/*
 * Lets a piece shrink away once and tells its listeners at the start of the shrinking, not at the
 * end. The _disappearing flag is set before anything else, so repeated touches of magnet or walls
 * count once.
 */
#include "minigames/blowclean/Dust.h"

#include "core/haptics/VibrationManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"

namespace game::blowclean {

void Dust::Initialize() {
    _rigidbody = engine::Ref<engine::Rigidbody>(gameObject().GetComponent<engine::Rigidbody>());
    _animator = engine::Ref<engine::Animator>(gameObject().GetComponent<engine::Animator>());
}

void Dust::Disappear() {
    if (_disappearing) return;
    _disappearing = true;
    _waitTween.Cancel(false);
    VibrationManager::Vibrate(HapticFeedbackTypes::HeavyImpact);
    engine::TweenHandle shrink = engine::Tween::Scale(transform(), engine::Vector3::zero, kShrinkSeconds);
    // The tween's end holds a Ref, not a raw pointer, because the piece may already be gone by
    // then.
    shrink.SetOnComplete([piece = engine::Ref<engine::GameObject>(gameObject())] {
        if (engine::GameObject* go = piece.Get()) engine::Object::Destroy(*go);
    });
    _waitTween = TweenWrapper(shrink, gameObject());
    OnDisappeared.Raise(*this);
}

void Dust::DisappearOverTime() {
    if (!_disappearing) Disappear();
}

}  // namespace game::blowclean
