/*
 * Runs the two cleaning tools: each shows its content, plays its enter and exit animation through
 * delayed calls, and switches a painter object on and off. The bottle's painter follows a timed
 * pulse that reschedules itself for as long as the tool is working. The squeegee's painter stays
 * on from Activate to Deactivate, and only its facing changes, eased every frame toward the last
 * direction given.
 */
#include "minigames/glasscleaning/GlassCleaningInstruments.h"

#include <cmath>

#include "core/haptics/VibrationManager.h"
#include "core/util/LTweenExtension.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

namespace game::glasscleaning {

void GlassCleaningInstrumentBase::Activate() {
    if (engine::GameObject* content = _content.Get()) content->SetActive(true);
}

void GlassCleaningInstrumentBase::Deactivate() {
    if (engine::GameObject* content = _content.Get()) content->SetActive(false);
}

void GlassCleaningInstrumentBase::Trigger(const char* trigger) {
    if (engine::Animator* anim = _activationAnim.Get()) anim->SetTrigger(trigger);
}

void GlassCleaningInstrumentBase::ShowPainter(bool shown) {
    if (engine::GameObject* painter = _painter.Get()) painter->SetActive(shown);
}

// The spray bottle.

void GlassCleaning_FisfisController::Activate() {
    GlassCleaningInstrumentBase::Activate();
    engine::Tween::DelayedCall(gameObject(), 0.5f, [this] { Trigger("Enter"); });
}

void GlassCleaning_FisfisController::Deactivate() {
    Trigger("Exit");
    // The base version is named outright: a plain Deactivate() would come back to this override
    // and trigger "Exit" again every second. The content stays visible during the delay so the
    // exit can be seen.
    engine::Tween::DelayedCall(gameObject(), 1.0f, [this] { GlassCleaningInstrumentBase::Deactivate(); });
}

void GlassCleaning_FisfisController::StartWorking() {
    _working = true;
    _workingTween.Cancel(false);
    Pulse();
    if (engine::Animator* anim = _activationAnim.Get()) {
        // Clears a "Stop" that is still waiting, such as the one set when the tool was brought in,
        // so it cannot compete with "Play".
        anim->ResetTrigger("Stop");
        anim->SetTrigger("Play");
    }
}

void GlassCleaning_FisfisController::Pulse() {
    // The end of a spray calls Pulse even after StopWorking; this check is what ends the chain.
    if (!_working) return;
    // Example: a touch 0.05 s into a spray starts a wait, the spray ends 0.10 s later and replaces
    // that wait, so the next spray comes 0.35 s after the touch.
    _workingTween.Cancel(false);
    _workingTween = LTweenExtension::GetWrapped(engine::Tween::DelayedCall(gameObject(), kWaitSeconds, [this] {
        if (engine::ParticleSystem* spray = _fisfisParticles.Get()) spray->Emission().enabled = true;
        ShowPainter(true);
        VibrationManager::TransientVibration(0.5f, 0.8f);
        // This inner call is not kept in _workingTween, so StopWorking cannot cancel it and
        // emission and painter are still switched off.
        engine::Tween::DelayedCall(gameObject(), kSpraySeconds, [this] {
            VibrationManager::TransientVibration(0.5f, 0.3f);
            if (engine::ParticleSystem* spray = _fisfisParticles.Get()) spray->Emission().enabled = false;
            ShowPainter(false);
            Pulse();
        });
    }), gameObject());
}

void GlassCleaning_FisfisController::StopWorking() {
    _working = false;
    Trigger("Stop");
    _workingTween.Cancel(false);
}

bool GlassCleaning_FisfisController::IsSpraying() const {
    const engine::GameObject* painter = _painter.Get();
    return painter && painter->ActiveSelf();
}

void GlassCleaning_FisfisController::TakeRatio(float ratio) {
    engine::Transform* object = _rotationObject.Get();
    if (!object) return;
    // With clamps 30 and 10, mid is 20 and the half range 10, so a ratio of 0.5 gives 25 degrees.
    // Swapping the clamps changes nothing.
    const float mid = (_rotationClampL + _rotationClampR) * 0.5f;
    object->SetEulerAngles({0.0f, mid + std::fabs(_rotationClampL - mid) * ratio, 0.0f});
}

// The squeegee.

void GlassCleaning_CekcekController::Start() {
    // Starting from the present rotation keeps the squeegee still until the first drag.
    if (engine::Transform* element = _rotateElement.Get()) _lookRotation = element->Rotation();
}

void GlassCleaning_CekcekController::Activate() {
    GlassCleaningInstrumentBase::Activate();
    ShowPainter(true);
    engine::Tween::DelayedCall(gameObject(), 0.5f, [this] { Trigger("Enter"); });
}

void GlassCleaning_CekcekController::Deactivate() {
    ShowPainter(false);
    Trigger("Exit");
    engine::Tween::DelayedCall(gameObject(), 1.0f, [this] { GlassCleaningInstrumentBase::Deactivate(); });
}

void GlassCleaning_CekcekController::StopWorking() {
    VibrationManager::Vibrate(HapticFeedbackTypes::SoftImpact);
}

void GlassCleaning_CekcekController::Rotate(const engine::Vector3& direction) {
    // Shorter than 0.00001 units there is no usable direction, so the last one stays.
    if (direction.SqrMagnitude() < 1e-10f) return;
    _lookRotation = engine::Quaternion::LookRotation(direction, engine::Vector3(0.0f, 0.0f, -1.0f));
}

void GlassCleaning_CekcekController::Update() {
    engine::Transform* element = _rotateElement.Get();
    if (!element) return;
    // Each frame closes a share of the angle left, so the turn slows as it nears the goal; a fixed
    // step of 0.02 s gives 0.12.
    element->SetRotation(
        engine::Quaternion::Slerp(element->Rotation(), _lookRotation, 6.0f * engine::Time::FixedDeltaTime()));
}

}  // namespace game::glasscleaning
