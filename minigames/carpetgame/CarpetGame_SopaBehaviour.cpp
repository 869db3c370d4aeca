/*
 * Flies the beater to a tapped spot, swings it and brings it home. Hit starts the flight, arrival
 * triggers the swing, the clip's event calls HitMoment, and that starts the return. Taps stay shut
 * from Hit until that event, so the swing clip has to raise it for play to go on. InitSopa must
 * come before the first hit, as it records the home pose and binds the event.
 */
#include "minigames/carpetgame/CarpetGame_SopaBehaviour.h"

#include "core/haptics/VibrationManager.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "minigames/carpetgame/CarpetGame_DustBehaviour.h"
#include "minigames/carpetgame/CarpetGame_Gameplay.h"
#include "minigames/carpetgame/CarpetGame_MinigameManager.h"
#include "minigames/carpetgame/CarpetGame_ShakeBehaviour.h"

namespace game::carpetgame {

void CarpetGame_SopaBehaviour::InitSopa() {
    HitEnable = true;
    _initialPosition = transform().Position();
    _initialRotation = transform().EulerAngles();
    if (AnimEventTriggerDetector* relay = _animEvent.Get()) {
        // Dropping the old subscription first keeps a repeated InitSopa from running HitMoment
        // twice per strike.
        relay->AnimEventOccuredNonParam.Unsubscribe(*this);
        relay->AnimEventOccuredNonParam.Subscribe(*this, [this] { HitMoment(); });
    }
    _shake = {};
    if (auto* manager = CarpetGame_MinigameManager::Instance.Get())
        if (CarpetGame_Gameplay* gameplay = manager->CurrentGameplay().Get()) _shake = gameplay->_carpetShake;
}

void CarpetGame_SopaBehaviour::Hit(CarpetGame_DustBehaviour& dust, bool gameFinished) {
    _currentDust = engine::Ref<CarpetGame_DustBehaviour>(dust);
    GameFinished = gameFinished;
    // A return still waiting or running would move the beater away from the spot while it flies
    // there.
    _returnPosTween.Cancel(false);
    _returnRotTween.Cancel(false);
    HitEnable = false;
    _hitInFlight = true;
    engine::Transform* pose = dust.SopaTransform.Get();
    // A spot without a pose of its own is struck at its own transform.
    if (!pose) pose = &dust.transform();
    engine::Tween::Rotate(transform(), pose->EulerAngles(), HitDuration);
    // The swing hangs on the end of the move; the turn started above has the same duration, so the
    // beater arrives already angled.
    _hitTween = engine::TweenWrapper(engine::Tween::Move(transform(), pose->Position(), HitDuration).SetOnComplete([this] {
                                         if (engine::Animator* anim = _anim.Get()) anim->SetTrigger("Hit");
                                     }),
                                     gameObject());
}

void CarpetGame_SopaBehaviour::HitMoment() {
    // The strike of a hit: any other parameterless event of the beater's clips is not one.
    if (!_hitInFlight) return;
    // Cleared before the effects, so a second event from the same swing is ignored.
    _hitInFlight = false;
    VibrationManager::Vibrate(HapticFeedbackTypes::Success);
    CarpetGame_DustBehaviour* dust = _currentDust.Get();
    if (CarpetGame_ShakeBehaviour* shake = _shake.Get(); shake && dust) shake->Play(dust->position);
    if (dust) dust->PlayParticle();
    ReturnIdle();
}

void CarpetGame_SopaBehaviour::ReturnIdle() {
    // After the last hit this opens taps too, but the carpet's finished flag still refuses them.
    HitEnable = true;
    _returnPosTween = engine::TweenWrapper(
        engine::Tween::Move(transform(), _initialPosition, HitDuration).SetDelay(kReturnDelaySeconds), gameObject());
    // Copied now, so the callback goes by the hit that started this return.
    const bool last = GameFinished;
    // Move and turn share delay and duration, so the end of the turn also marks the arrival home,
    // 0.25 + 0.25 s after the strike by default.
    _returnRotTween = engine::TweenWrapper(engine::Tween::Rotate(transform(), _initialRotation, HitDuration)
                                               .SetDelay(kReturnDelaySeconds)
                                               .SetOnComplete([this, last] {
                                                   if (!last) return;
                                                   if (auto* manager = CarpetGame_MinigameManager::Instance.Get())
                                                       if (auto* gameplay = manager->CurrentGameplay().Get())
                                                           gameplay->FinishLevel();
                                                   Leave();
                                               }),
                                           gameObject());
}

void CarpetGame_SopaBehaviour::Leave() {
    if (engine::Animator* anim = _anim.Get()) anim->SetTrigger("Leave");
}

}  // namespace game::carpetgame
