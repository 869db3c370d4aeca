#pragma once
// One stage of a phone level: the phone as this stage shows it (its animator), the stage's stick
// and the stick's trigger.
//
// - InitializeStage(gamePlay): the stick's object is shown, the stick initialised
//   (CP_StickController::InitializeStick), the trigger initialised with the game play, and the
//   phone animator's "Enter" is triggered.
// - FinishStage(index): the phone animator's "Exit" is triggered; the first stage's stick slides
//   out (ExitAnimation), a later one flies off with the score (FinishMovement).
//
// Editor-set: SetPhoneAnimator, SetStick, SetInteraction.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game::phonecleaning {

class CP_Gameplay;
class CP_StickController;
class CP_StickInteractionController;

class CP_StageBehaviour final : public engine::Component {
public:
    void SetPhoneAnimator(engine::Animator& animator) { _phoneAnimator = engine::Ref<engine::Animator>(animator); }
    void SetStick(CP_StickController& stick);
    void SetInteraction(CP_StickInteractionController& interaction);

    void InitializeStage(CP_Gameplay& gamePlay);
    void FinishStage(int index);

    const engine::Ref<engine::Animator>& PhoneAnimator() const { return _phoneAnimator; }
    const engine::Ref<CP_StickController>& Stick() const { return _stick; }
    const engine::Ref<CP_StickInteractionController>& Interaction() const { return _interaction; }

private:
    engine::Ref<engine::Animator> _phoneAnimator;
    engine::Ref<CP_StickController> _stick;
    engine::Ref<CP_StickInteractionController> _interaction;
};

}  // namespace game::phonecleaning
