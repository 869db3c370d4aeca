/*
 * Ties the tool's press and release to the suction switch: both handlers pass the same collector
 * and indicator, so the two change together, and only the press asks for a haptic.
 */
#include "minigames/cheesypuff/CheesePuffCollectorController.h"

#include "core/haptics/VibrationManager.h"
#include "minigames/shared/mover/LagFollowSettings.h"

namespace game::cheesypuff {

CheesePuffCollectorController::CheesePuffCollectorController()
    : LagFollowMover(LagFollowSettings::CheesePuffCollector()) {}

void CheesePuffCollectorController::OnToolPressed() {
    SetSuctionSwitch(_collector.Get(), _meshRenderer.Get(), true);
    VibrationManager::Vibrate(HapticFeedbackTypes::HeavyImpact);
}

void CheesePuffCollectorController::OnToolReleased() {
    SetSuctionSwitch(_collector.Get(), _meshRenderer.Get(), false);
}

}  // namespace game::cheesypuff
