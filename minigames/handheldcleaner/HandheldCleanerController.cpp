#include "minigames/handheldcleaner/HandheldCleanerController.h"

#include "core/haptics/VibrationManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "minigames/handheldcleaner/HandheldVacuumCleaner.h"
#include "minigames/shared/mover/LagFollowSettings.h"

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
    if (HandheldVacuumCleaner* trigger = _handheldCleaner.Get())
        if (engine::Collider* collider = trigger->Collider().Get()) collider->SetEnabled(on);
    if (engine::MeshRenderer* indicator = _meshRenderer.Get()) {
        if (auto material = indicator->SharedMaterial())
            material->SetColor(on ? SwitchButtonColors::On() : SwitchButtonColors::Off());
    }
    if (engine::GameObject* effect = _runningEffect.Get()) effect->SetActive(on);
}

}  // namespace game::handheldcleaner
