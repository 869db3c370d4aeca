#pragma once
// What cleaning-game shows until the game itself exists: a sky, a few lit rounded shapes on a
// floor and a label saying the game is not built yet.

namespace app {

// Builds the scene in the current world's active scene.
void BuildTestScene();

}  // namespace app
