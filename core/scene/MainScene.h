#pragma once
// The main scene, built by code: every manager of the start-up list on its own scene object, the
// level pool, the mini-game host with one template per mini-game kind the pool plays, the user
// interface root, the default lighting and the GameManager that starts it all.
//
//   Sun                   the default directional light (the lighting the host restores between
//                         mini-games), soft and warm from the upper front
//   AssetsManager         host of the short timers (haptics)
//   RewardedObjectManager the rewarded tool store
//   GameDataManager       the player's data
//   UIRoot                the screens (ui/UIRootBuilder.h)
//   MiniGameSystem        the mini-game host with its transition and snapshot cameras
//                         (core/minigame/MiniGameHostBuilder.h)
//   SagaMap               the saga map, far below the levels, hidden until it shows
//                         (meta/saga/SagaMapBuilder.h)
//   RewardedKeysManager, TutorialManager, LevelManager (the pool of LevelPool.h), RateUsManager
//   ChestRoom             the keys' chest room, hidden (meta/chestroom/ChestRoomBuilder.h)
//   ResolutionOptimizer   the resolution scaling; it subscribes to the level events when it wakes
//   GameManager           wired to the nine managers; created last
//
// The scene's cameras are the mini-games' own (each template brings one, fitted to the device
// class by its ScreenRatioFixer, core/screen/CameraFraming.h) and the host's transition and
// snapshot cameras (the snapshot copies the mini-game camera's framing); the interface is a
// screen-space overlay canvas.
//
// Wake order: the whole scene is built inside one wake batch, so every component wakes once the
// scene is complete, by execution order and then creation order. GameManager is created last:
// the other components (the screens, the resolution optimiser) have woken and subscribed when
// its wake step initialises the managers and starts the saved level. So when BuildMainScene()
// returns, the first level's mini-game is running.
//
// The host gets one template per kind the pool plays, from MiniGameCatalog: the real mini-game
// where one is registered (minigames/MiniGames.h), else the template stage.

#include "engine/core/World.h"

namespace game {

class GameManager;

inline constexpr const char* kMainSceneName = "Main";

// Builds the main scene in the active scene of the current world and returns its GameManager.
GameManager& BuildMainScene();

// Registers BuildMainScene under kMainSceneName, for World::LoadScene.
void RegisterMainScene(engine::World& world);

}  // namespace game
