/*
 * Passes the host's activation steps on to the tool picker and the game play, and does without
 * either one if it was not set.
 */
#include "minigames/glasscleaning/GlassCleaningMiniGameManager.h"

#include "engine/log/Log.h"
#include "minigames/glasscleaning/GlassCleaningGamePlay.h"
#include "minigames/shared/toolset/ToolSetHandler.h"

namespace game::glasscleaning {

void GlassCleaningMiniGameManager::SetGamePlay(GlassCleaningGamePlay& gamePlay) {
    _currentGamePlay = engine::Ref<GlassCleaningGamePlay>(gamePlay);
}

void GlassCleaningMiniGameManager::SetToolSetHandler(game::ToolSetHandler& handler) {
    _toolSetHandler = engine::Ref<game::ToolSetHandler>(handler);
}

void GlassCleaningMiniGameManager::OnJustBeforeMiniGameActivated(int) {
    // Set before the game play starts, because the game play reaches the manager through Instance
    // to give its score.
    Instance = engine::Ref<GlassCleaningMiniGameManager>(*this);
    if (game::ToolSetHandler* toolSet = _toolSetHandler.Get()) toolSet->Initialize(*this);
    if (GlassCleaningGamePlay* gamePlay = _currentGamePlay.Get())
        gamePlay->InitializeGamePlay();
    else
        engine::log::Error("GlassCleaningMiniGameManager: no game play; the level cannot end");
}

void GlassCleaningMiniGameManager::OnJustAfterMiniGameActivated() {
    if (game::ToolSetHandler* toolSet = _toolSetHandler.Get()) toolSet->CheckItemsStatus();
}

void GlassCleaningMiniGameManager::OnJustBeforeMiniGameDeActivated() {
    if (game::ToolSetHandler* toolSet = _toolSetHandler.Get()) toolSet->OnMiniGameDeActivated();
}

}  // namespace game::glasscleaning
