#pragma once
// A scripted player of one mini-game, for the end-to-end tests and the frame-time benchmark.
//
// Before every frame the player looks at the running mini-game the way a player does (what is on
// screen: objects' screen points through the mini-game camera, what is still dirty) and schedules
// its next gestures on the world's fingers (engine::InputSimulator). Gestures reach the game
// through the input system and the event system, exactly as touches do; a player never calls
// into the mini-game. A player keeps to its own mini-game: it finds it with
// MiniGameSystemManager::CurrentMiniGameManager and does nothing while another one runs.

#include "core/minigame/MiniGameSystemManager.h"
#include "engine/core/Ref.h"
#include "engine/input/InputSimulator.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

namespace game::test {

class GameTestWorld;

class MiniGamePlayer {
public:
    virtual ~MiniGamePlayer() = default;
    // Called before each frame while a level runs.
    virtual void BeforeFrame(engine::InputSimulator& fingers) = 0;
};

// The running mini-game's manager when it is an M, else null.
template <class M>
M* RunningManager() {
    return dynamic_cast<M*>(MiniGameSystemManager::CurrentMiniGameManager.Get());
}

// Keeps `held` on `running`; true when it changed (another level, or none), so a player drops
// what it planned for the previous one.
template <class Held, class M>
bool Follow(engine::Ref<Held>& held, M* running) {
    if (running == held.Get()) return false;
    held = engine::Ref<Held>(running);
    return true;
}

// Where `world` shows on screen through `camera` (pixels).
engine::Vector2 ScreenPoint(const engine::Camera& camera, const engine::Vector3& world);

// Finger 0 presses at `from`, moves to `to` in `dragFrames` even steps and holds there for
// `holdFrames` frames with a half-pixel wobble (so every frame sends a drag, as a resting finger
// does); it stays down. A grab carried to a target and held while the game takes it in.
void PressDragAndHold(engine::InputSimulator& fingers, engine::Vector2 from, engine::Vector2 to,
                      int dragFrames, int holdFrames);

// Whether the level-end popup shows: the level has been played to its end.
bool LevelEndShows();

// Runs frames with `player` until the level-end popup shows; false after `maxSeconds` of game time.
bool PlayUntilLevelEnd(GameTestWorld& game, MiniGamePlayer& player, double maxSeconds = 60.0);

}  // namespace game::test
