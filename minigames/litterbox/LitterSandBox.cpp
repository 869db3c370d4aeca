/*
 * Turns clumps dropping into the trigger volume into a count, compares that count with the running
 * manager's total and raises CleaningFinished when they are equal.
 */
#include "minigames/litterbox/LitterSandBox.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "minigames/litterbox/LitterBoxMinigameManager.h"

namespace game::litterbox {

void LitterSandBox::SetCollectedItem(int value) {
    _collectedItem = value;
    const LitterBoxMinigameManager* running = LitterBoxMinigameManager::Instance.Get();
    if (!running) {
        engine::log::Error("LitterSandBox: no litter-box mini-game runs; the count {} ends nothing", value);
        return;
    }
    if (value == running->TotalSands()) CleaningFinished.Raise();
}

void LitterSandBox::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& item = other.gameObject();
    if (item.Layer() != kClumpLayer) return;
    // Moved before counting, so the clump is already marked as collected when the last count
    // raises CleaningFinished and its handlers run.
    item.SetLayer(kCollectedLayer);
    SetCollectedItem(_collectedItem + 1);
    if (SandVibrator* vibrator = Vibrator.Get()) vibrator->VibrateAHAP();
}

}  // namespace game::litterbox
