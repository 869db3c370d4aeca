/*
 * Brings up the chosen level and passes the activation steps on to the tool strip. Activation
 * publishes Instance, instantiates and stores the level, switches it on and then initializes it;
 * the carpet and the beater read Instance during that last step.
 */
#include "minigames/carpetgame/CarpetGame_MinigameManager.h"

#include "engine/core/GameObject.h"
#include "minigames/carpetgame/CarpetGame_Gameplay.h"
#include "minigames/shared/scene/LevelVariant.h"
#include "minigames/shared/toolset/ToolSetHandler.h"

namespace game::carpetgame {

void CarpetGame_MinigameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    Instance = engine::Ref<CarpetGame_MinigameManager>(*this);
    auto* gameplay = stage::InstantiateLevelVariant<CarpetGame_Gameplay>(_levels, minigameLevelIndex, transform(),
                                                                         "CarpetGame_MinigameManager");
    if (!gameplay) return;
    // Stored before InitializeGame, because the beater's InitSopa takes its shake from
    // CurrentGameplay.
    _currentGameplay = engine::Ref<CarpetGame_Gameplay>(*gameplay);
    // The level templates are built with an inactive root, so the new level has to be switched on
    // here.
    gameplay->gameObject().SetActive(true);
    InitializeGame();
}

void CarpetGame_MinigameManager::InitializeGame() {
    if (game::ToolSetHandler* toolSet = ToolSetHandler.Get()) toolSet->Initialize(*this);
    if (CarpetGame_Gameplay* gameplay = _currentGameplay.Get()) gameplay->InitializeGamePlay();
}

void CarpetGame_MinigameManager::OnJustAfterMiniGameActivated() {
    if (game::ToolSetHandler* toolSet = ToolSetHandler.Get()) toolSet->CheckItemsStatus();
}

void CarpetGame_MinigameManager::OnJustBeforeMiniGameDeActivated() {
    if (game::ToolSetHandler* toolSet = ToolSetHandler.Get()) toolSet->OnMiniGameDeActivated();
}

}  // namespace game::carpetgame
