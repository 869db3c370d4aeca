/*
 * Starts and ends one stage by passing each call on to those of the phone animator, the stick and
 * the stick's trigger that are set. The setters have to run before InitializeStage, since nothing
 * is looked up here. A missing part is skipped and the others still run.
 */
#include "minigames/phonecleaning/CP_StageBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "minigames/phonecleaning/CP_StickController.h"
#include "minigames/phonecleaning/CP_StickInteractionController.h"

namespace game::phonecleaning {

void CP_StageBehaviour::SetStick(CP_StickController& stick) {
    _stick = engine::Ref<CP_StickController>(stick);
}

void CP_StageBehaviour::SetInteraction(CP_StickInteractionController& interaction) {
    _interaction = engine::Ref<CP_StickInteractionController>(interaction);
}

void CP_StageBehaviour::InitializeStage(CP_Gameplay& gamePlay) {
    // The stick is built inactive, so its object is shown before its entrance begins.
    if (CP_StickController* stick = _stick.Get()) {
        stick->gameObject().SetActive(true);
        stick->InitializeStick();
    } else {
        engine::log::Error("CP_StageBehaviour: stage {} has no stick; it cannot end", gameObject().Name());
    }
    if (CP_StickInteractionController* interaction = _interaction.Get()) interaction->InitializeInteraction(gamePlay);
    if (engine::Animator* phone = _phoneAnimator.Get()) phone->SetTrigger("Enter");
}

void CP_StageBehaviour::FinishStage(int index) {
    if (engine::Animator* phone = _phoneAnimator.Get()) phone->SetTrigger("Exit");
    CP_StickController* stick = _stick.Get();
    if (!stick) return;
    if (index == 0)
        stick->ExitAnimation();
    else
        stick->FinishMovement();
}

}  // namespace game::phonecleaning
