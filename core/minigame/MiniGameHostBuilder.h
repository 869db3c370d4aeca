#pragma once
// The mini-game host's scene objects, built by code:
//
//   MiniGameSystem                MiniGameSystemManager; mini-games are instantiated under it
//     TransitionCamera            inactive; a camera that clears to a neutral colour and draws no
//                                 scene layer, shown between a take-down and the next level start
//       BackgroundCanvas          screen-space overlay canvas behind the game's UI (sorting order
//         BackgroundImage         kBackgroundSortingOrder), a full-screen raw image that shows the
//                                 snapshot texture and takes no touches
//     SnapshotCamera              disabled; copies the mini-game camera and draws into the texture
//
// The background image lives under the transition camera's object, so it shows exactly while
// the transition camera is on: the frozen last picture of the mini-game behind the level-end
// popup. The render texture itself is made by MiniGameSystemManager::Initialize.

#include <vector>

#include "core/minigame/MiniGameSystemManager.h"
#include "engine/core/Prefab.h"

namespace engine {
class Transform;
}

namespace game {

inline constexpr int kBackgroundSortingOrder = -100;

// Builds the host under `parent` (or at the scene root) with the given templates.
MiniGameSystemManager& BuildMiniGameSystem(engine::Transform* parent,
                                           std::vector<MiniGameTemplate> miniGamePrefabs);

}  // namespace game
