/*
 * Picks the level variant, starts its game play and ends the mini-game once that game play reports
 * its finish.
 */
#include "minigames/phonecleaning/CP_MinigameManager.h"

#include "minigames/phonecleaning/CP_Gameplay.h"
#include "minigames/phonecleaning/CP_InputManager.h"
#include "minigames/shared/scene/LevelVariant.h"

namespace game::phonecleaning {

void CP_MinigameManager::SetInputManager(CP_InputManager& input) {
    _inputManager = engine::Ref<CP_InputManager>(input);
}

void CP_MinigameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    // Set before the game play starts, because CP_Gameplay reaches this manager through Instance.
    Instance = engine::Ref<CP_MinigameManager>(*this);
    CP_Gameplay* gamePlay =
        stage::InstantiateLevelVariant<CP_Gameplay>(_gamePlays, minigameLevelIndex, transform(), "CP_MinigameManager");
    _currentGameplay = engine::Ref<CP_Gameplay>(gamePlay);
    if (gamePlay) gamePlay->InitializeGamePlay();
}

void CP_MinigameManager::Finish(float delay) {
    // The first call's delay wins: after Finish(1.25), a Finish(1.75) returns here and changes
    // nothing.
    if (!_finish.Begin()) return;
    FinishOnce::FinishAfter(*this, delay);
}

}  // namespace game::phonecleaning
