/*
 * Deals the card at scene start through the game play component it refers to.
 */
#include "meta/scratch/Scratcher_Manager.h"

#include "engine/log/Log.h"
#include "meta/scratch/Scratcher_GamePlay.h"

namespace game::Scratcher_Meta {

void Scratcher_Manager::Start() {
    Initialize();
}

void Scratcher_Manager::Initialize() {
    Scratcher_GamePlay* gamePlay = _gamePlay.Get();
    if (!gamePlay) {
        engine::log::Error("Scratcher_Manager --> no game play is set; the card is not dealt");
        return;
    }
    // Deciding comes first, as placing reads the list and the prize it sets.
    gamePlay->DecideItems();
    gamePlay->PlaceItemsOnCards();
}

}  // namespace game::Scratcher_Meta
