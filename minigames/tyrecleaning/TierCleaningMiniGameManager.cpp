/*
 * Sets up one level variant and connects it to the canvas, the d-pad and the tool picker.
 * InitializeMiniGame, run before activation, creates the level and keeps its game play in
 * _currentGamePlay; the hook after activation reads the pieces from there, so the order matters. A
 * missing picker or canvas is skipped quietly, while a missing d-pad is logged.
 */
#include "minigames/tyrecleaning/TierCleaningMiniGameManager.h"

#include "engine/log/Log.h"
#include "minigames/shared/scene/LevelVariant.h"
#include "minigames/shared/toolset/ToolSetHandler.h"
#include "minigames/tyrecleaning/TierCleaningGamePlay.h"
#include "minigames/tyrecleaning/TierCleaningInputManager.h"

namespace game::tyrecleaning {

void TierCleaningMiniGameManager::SetToolSetHandler(game::ToolSetHandler& handler) {
    _toolSetHandler = engine::Ref<game::ToolSetHandler>(handler);
}

void TierCleaningMiniGameManager::SetInputManager(TierCleaningInputManager& input) {
    _inputManager = engine::Ref<TierCleaningInputManager>(input);
}

void TierCleaningMiniGameManager::InitializeMiniGame(int levelIndex) {
    if (game::ToolSetHandler* toolSet = _toolSetHandler.Get()) toolSet->Initialize(*this);
    Instance = engine::Ref<TierCleaningMiniGameManager>(*this);

    TierCleaningGamePlay* gamePlay =
        stage::InstantiateLevelVariant<TierCleaningGamePlay>(_levels, levelIndex, transform(), "TierCleaningMiniGameManager");
    // Stored before the null check, so a failed instantiation leaves an empty reference and the
    // later hook registers no pieces.
    _currentGamePlay = engine::Ref<TierCleaningGamePlay>(gamePlay);
    if (!gamePlay) return;
    _camera = gamePlay->LevelCamera();
    if (engine::Canvas* canvas = _miniGameCanvas.Get()) {
        canvas->SetWorldCamera(_camera.Get());
        canvas->SetPlaneDistance(gamePlay->levelPlaneDistance);
    }
    if (TierCleaningInputManager* input = _inputManager.Get())
        gamePlay->InitializeGamePlay(*input);
    else
        engine::log::Error("TierCleaningMiniGameManager: no d-pad; the hose cannot be steered");
}

void TierCleaningMiniGameManager::OnJustAfterMiniGameActivated() {
    game::ToolSetHandler* toolSet = _toolSetHandler.Get();
    if (!toolSet) return;
    if (TierCleaningGamePlay* gamePlay = _currentGamePlay.Get()) {
        toolSet->RegisterItemManually(gamePlay->Items0, 0, nullptr);
        toolSet->RegisterItemManually(gamePlay->Items1, 1, nullptr);
        toolSet->RegisterItemManually(gamePlay->Items2, 2, nullptr);
    }
    // Runs after the registrations because the statuses are applied to the pieces the picker knows
    // by then; it runs without a level as well.
    toolSet->CheckItemsStatus();
}

void TierCleaningMiniGameManager::OnJustBeforeMiniGameDeActivated() {
    if (game::ToolSetHandler* toolSet = _toolSetHandler.Get()) toolSet->OnMiniGameDeActivated();
}

}  // namespace game::tyrecleaning
