/*
 * Picks the rewarded wheel template by mini-game kind and turns it into a hidden instance that the
 * manager later subscribes to and activates.
 */
#include "meta/wheel/WheelOfFortuneLevelManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"

namespace game::wheel {

void WheelOfFortuneLevelManager::InitializeRewardedWheel(MiniGameTypes upcoming) {
    const engine::Prefab* chosen = &_defaultRewardedWheel;
    for (const RewardedWheelProperties& row : _rewardedWheelLevels)
        if (row.MiniGameTypes == upcoming) {
            chosen = &row._wheel;
            break;
        }
    // Cleared before the checks, so neither error exit leaves the wheel of an earlier call behind.
    rewardedWheel = {};
    if (!*chosen) {
        engine::log::Error("WheelOfFortuneLevelManager: no rewarded wheel template for {}", ToString(upcoming));
        return;
    }
    engine::GameObject& instance = chosen->Instantiate(&transform());
    Wheel* wheel = instance.GetComponent<Wheel>();
    if (!wheel) {
        engine::log::Error("WheelOfFortuneLevelManager: the template '{}' has no Wheel", chosen->Name());
        engine::Object::Destroy(instance);
        return;
    }
    // Compared by address, so a table row is never marked as the default, even if it holds the
    // same template.
    if (chosen == &_defaultRewardedWheel) wheel->isDefaultWheel = true;
    rewardedWheel = engine::Ref<Wheel>(*wheel);
    wheel->InitializeSlices();
    instance.SetActive(false);
}

}  // namespace game::wheel
