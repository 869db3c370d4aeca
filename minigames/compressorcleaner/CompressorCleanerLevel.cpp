/*
 * Fires the level's start and finish triggers by name on its animator, and does nothing when no
 * animator is set.
 */
#include "minigames/compressorcleaner/CompressorCleanerLevel.h"

namespace game::compressorcleaner {

void CompressorCleanerLevel::StartAnimation() {
    if (engine::Animator* animator = _levelAnimator.Get()) animator->SetTrigger(_startAnimationKey);
}

void CompressorCleanerLevel::FinishAnimation() {
    if (engine::Animator* animator = _levelAnimator.Get()) animator->SetTrigger(_finishAnimationKey);
}

}  // namespace game::compressorcleaner
