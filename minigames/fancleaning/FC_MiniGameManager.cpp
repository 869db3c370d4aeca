/*
 * Publishes the running manager and relays start and finish to the gameplay object.
 */
#include "minigames/fancleaning/FC_MiniGameManager.h"

#include "engine/log/Log.h"
#include "minigames/fancleaning/FC_Gameplay.h"

namespace game::fancleaning {

void FC_MiniGameManager::InitializeGame() {
    // Published before the gameplay starts, since a cloud that arrives looks the manager up here.
    Instance = engine::Ref<FC_MiniGameManager>(*this);
    if (FC_Gameplay* gamePlay = _gamePlay.Get())
        gamePlay->InitializeGamePlay();
    else
        engine::log::Error("Fan mini-game '{}' has no gameplay: it cannot be played", gameObject().Name());
}

void FC_MiniGameManager::FinishGamePlay() {
    if (FC_Gameplay* gamePlay = _gamePlay.Get()) gamePlay->FinishGame();
}

}  // namespace game::fancleaning
