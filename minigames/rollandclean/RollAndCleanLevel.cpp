/*
 * Fires the level's finish trigger, and does nothing when no animator is set.
 */
#include "minigames/rollandclean/RollAndCleanLevel.h"

namespace game::rollandclean {

void RollAndCleanLevel::FinishAnimation() {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(kFinishTrigger);
}

}  // namespace game::rollandclean
