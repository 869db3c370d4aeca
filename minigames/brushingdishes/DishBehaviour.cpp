/*
 * Carries the dish from its last scrub to the end of the game: a lift and a pause lead to
 * OnCleaned, and the clip's event is passed on to the level.
 */
#include "minigames/brushingdishes/DishBehaviour.h"

#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "minigames/brushingdishes/BrushingDishesLevelManager.h"

namespace game::brushingdishes {

void DishBehaviour::CleanIt() {
    if (_isCleaned) return;
    // Set before the lift starts, not at its end: a second call during that second would otherwise
    // start another move and raise OnCleaned twice.
    _isCleaned = true;
    const engine::Transform* target = _targetTransform.Get();
    // Without a target the dish moves to where it already is, so OnCleaned still comes after the
    // same 1.4 s.
    const engine::Vector3 to = target ? target->Position() : transform().Position();
    engine::Tween::Move(transform(), to, kLiftSeconds).SetOnComplete([this] {
        engine::Tween::DelayedCall(gameObject(), kCleanedDelaySeconds, [this] { OnCleaned.Raise(); });
    });
}

void DishBehaviour::DeactivatePaintables() {
    for (const auto& paintable : Paintables)
        if (engine::GameObject* go = paintable.Get()) go->SetActive(false);
}

void DishBehaviour::PlayAnimationForCleanDish() {
    if (engine::Animator* animator = Animator.Get())
        animator->SetTrigger(Clean);
    else
        engine::log::Warn("DishBehaviour on '{}' has no animator: the clean animation cannot end the game",
                          gameObject().Name());
}

void DishBehaviour::OnFinish() {
    if (BrushingDishesLevelManager* level = _levelManager.Get()) level->Finished();
}

void DishBehaviour::OnAnimationEvent(std::string_view function, std::string_view) {
    // Events with other names are ignored.
    if (function == kFinishEvent) OnFinish();
}

}  // namespace game::brushingdishes
