#pragma once
// The main managers for code that also runs in scenes without a GameManager (the tool picker of
// a mini-game, the rewarded offers, their tests): the game manager's reference, else the first
// manager of that kind in the world, else none.
//
//   UIManager* ui = GameManagerOrFirst(GameManager::UIManager());

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace game {

template <class T>
T* GameManagerOrFirst(const engine::Ref<T>& fromGameManager) {
    if (T* manager = fromGameManager.Get()) return manager;
    return engine::World::Current().FindObjectOfType<T>();
}

}  // namespace game
