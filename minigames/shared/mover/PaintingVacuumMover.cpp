/*
 * Frames a press of the painting tool with haptics, and shows the paint object if one is set.
 */
#include "minigames/shared/mover/PaintingVacuumMover.h"

#include "core/haptics/VibrationManager.h"

namespace game {

void PaintingVacuumMover::OnToolPressed() {
    VibrationManager::Vibrate(HapticFeedbackTypes::HeavyImpact);
    VibrationManager::ContinuousHaptic(_pressIntensity, _pressSharpness, kPressSeconds,
                                       engine::Ref<engine::Component>(*this), true);
    if (engine::GameObject* paint = _paintObject.Get()) paint->SetActive(true);
}

void PaintingVacuumMover::OnToolReleased() {
    // Both stops come before the soft impact, because stopping all haptics after it could cut it
    // off.
    VibrationManager::StopContinuousHaptic();
    VibrationManager::StopAllHaptics();
    VibrationManager::Vibrate(HapticFeedbackTypes::SoftImpact);
}

}  // namespace game
