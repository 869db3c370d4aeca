/*
 * Switches a hose's body and its spray as two independent pairs of steps. Showing the body starts
 * no spray, and hiding it leaves the emission flag as it was, so a caller that wants both changed
 * calls both. The animator is touched only through Trigger.
 */
#include "minigames/shared/hose/HoseBehaviourBase.h"

namespace game {

void HoseBehaviourBase::Activate() {
    if (engine::GameObject* content = _content.Get()) content->SetActive(true);
}

void HoseBehaviourBase::Deactivate() {
    if (engine::GameObject* content = _content.Get()) content->SetActive(false);
}

void HoseBehaviourBase::StartWorking() {
    if (engine::ParticleSystem* flow = _flowParticle.Get()) flow->Emission().enabled = true;
    if (engine::GameObject* painter = _painter.Get()) painter->SetActive(true);
}

void HoseBehaviourBase::StopWorking() {
    if (engine::ParticleSystem* flow = _flowParticle.Get()) flow->Emission().enabled = false;
    if (engine::GameObject* painter = _painter.Get()) painter->SetActive(false);
}

void HoseBehaviourBase::Trigger(const char* trigger) {
    if (engine::Animator* anim = _anim.Get()) anim->SetTrigger(trigger);
}

}  // namespace game
