/*
 * Connects the chosen keyboard level to the mini-game's manager and the tool store. Initialize has
 * to run first: it picks the level that SwitchSlime recolours and subscribes to the completion
 * that leads to FinishLevel.
 */
#include "minigames/keyboardcleaning/KC_Gameplay.h"

#include <cstddef>

#include "core/game/GameManager.h"
#include "core/tools/RewardedObjectManager.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "minigames/keyboardcleaning/KC_LevelBehaviour.h"
#include "minigames/keyboardcleaning/KC_MinigameManager.h"
#include "minigames/shared/scene/LevelVariant.h"

namespace game::keyboardcleaning {

void KC_Gameplay::Initialize(int index) {
    if (_levelsList.empty()) {
        engine::log::Error("KC_Gameplay: no level objects; nothing to play");
        return;
    }
    const int count = static_cast<int>(_levelsList.size());
    // With 3 level objects, index 4 plays level 1. If that entry is empty, the current level stays
    // empty too and SwitchSlime does nothing.
    _currentLevel = _levelsList[static_cast<std::size_t>(stage::WrapVariant(index, count))];
    KC_LevelBehaviour* level = _currentLevel.Get();
    if (!level) {
        engine::log::Error("KC_Gameplay: level object {} is missing", stage::WrapVariant(index, count));
        return;
    }
    level->gameObject().SetActive(true);
    level->InitializeLevel();
    level->LevelCompleted.Subscribe(*this, [this] { FinishLevel(); });
}

void KC_Gameplay::SwitchSlime() {
    KC_MinigameManager* manager = KC_MinigameManager::Instance.Get();
    KC_LevelBehaviour* level = _currentLevel.Get();
    RewardedObjectManager* store = GameManager::RewardedObjectManager().Get();
    if (!manager || !level || !store) return;
    const int selected = store->GetSelectedItem(MiniGameTypes::KeyboardCleaning);
    // Checked before the cast to size_t, which would turn -1 into a huge index.
    if (selected < 0 || selected >= static_cast<int>(manager->ToolMaterials.size())) {
        engine::log::Warn("KC_Gameplay: no slime material for tool {}; the slime keeps its own", selected);
        return;
    }
    level->SwitchMaterial(manager->ToolMaterials[static_cast<std::size_t>(selected)]);
}

void KC_Gameplay::FinishLevel() {
    // The manager is looked up when the delay ends, not captured now, because it may be gone by
    // then.
    engine::Tween::DelayedCall(gameObject(), kFinishDelaySeconds, [] {
        if (auto* manager = KC_MinigameManager::Instance.Get()) manager->FinishMiniGame(true, std::nullopt);
    });
}

}  // namespace game::keyboardcleaning
