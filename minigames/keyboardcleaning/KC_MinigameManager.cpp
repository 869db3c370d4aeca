/*
 * Starts the level before activation and joins the tool picker to the slime after it. A pick then
 * reaches the gameplay through OnObjectChanged. When the gameplay or the picker is missing, the
 * steps of the other still run.
 */
#include "minigames/keyboardcleaning/KC_MinigameManager.h"

#include "engine/log/Log.h"
#include "minigames/keyboardcleaning/KC_Gameplay.h"
#include "minigames/shared/toolset/ToolSetHandler.h"

namespace game::keyboardcleaning {

void KC_MinigameManager::InitializeGame(int index) {
    // Set before the gameplay starts, because the slime finds the manager through Instance when it
    // pays the score.
    Instance = engine::Ref<KC_MinigameManager>(*this);
    if (KC_Gameplay* gameplay = _gamePlay.Get())
        gameplay->Initialize(index);
    else
        engine::log::Error("KC_MinigameManager: no gameplay; nothing to play");
}

void KC_MinigameManager::OnJustAfterMiniGameActivated() {
    ToolSetHandler* toolSet = _toolSetHandler.Get();
    KC_Gameplay* gameplay = _gamePlay.Get();
    if (toolSet) {
        toolSet->Initialize(*this);
        toolSet->CheckItemsStatus();
        if (gameplay) toolSet->OnObjectChanged.Subscribe(*gameplay, [gameplay] { gameplay->SwitchSlime(); });
    }
    // The slime in use shows from the start, not only after a choice made in this level.
    if (gameplay) gameplay->SwitchSlime();
}

void KC_MinigameManager::OnJustBeforeMiniGameDeActivated() {
    if (ToolSetHandler* toolSet = _toolSetHandler.Get()) toolSet->OnMiniGameDeActivated();
}

}  // namespace game::keyboardcleaning
