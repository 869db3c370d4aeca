/*
 * Turns press and release into one switch state: both handlers go through SetSwitch, so suction,
 * indicator and running effect change together, while the haptic belongs to the press alone.
 */
#include "minigames/handheldcleaner/HandheldCleanerController.h"

#include "core/haptics/VibrationManager.h"
#include "minigames/handheldcleaner/HandheldVacuumCleaner.h"
#include "minigames/shared/mover/LagFollowSettings.h"
#include "minigames/shared/suction/SuctionSwitch.h"

namespace game::handheldcleaner {

HandheldCleanerController::HandheldCleanerController()
    : LagFollowMover(LagFollowSettings::HandheldCleaner()) {}

void HandheldCleanerController::OnToolPressed() {
    SetSwitch(true);
    VibrationManager::Vibrate(HapticFeedbackTypes::HeavyImpact);
}

void HandheldCleanerController::OnToolReleased() {
    SetSwitch(false);
}

void HandheldCleanerController::SetSwitch(bool on) {
    // The references are resolved anew at each switch; no raw pointer is kept.
    SetSuctionSwitch(_handheldCleaner.Get(), _meshRenderer.Get(), on);
    if (engine::GameObject* effect = _runningEffect.Get()) effect->SetActive(on);
}

}  // namespace game::handheldcleaner
