#pragma once
// Plays a floor-cleaning mini-game whose tool is a lean mover (the mop, the mall machine) as a
// player does: puts a finger down on the tool, then drags it at a steady pace in rows across the
// floor, back and forth from the near edge to the far one, then in columns across them, and so on
// until the mini-game says the floor is clean; then lifts the finger.
//
// What it sees: the tool and the floor through the mini-game camera. The finger's point on the
// floor leads the tool along the rows (the tool lags and coasts behind it); the finger moves
// every frame, since a finger held still stops pushing the tool. It waits a few frames after the
// mini-game appears before touching.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "tests/support/minigames/MiniGamePlayer.h"

#include <vector>

namespace game {
class MiniGameManager;
}

namespace game::test {

class FloorSweepPlayer : public MiniGamePlayer {
public:
    static constexpr int kSettleFrames = 10;

    // The rows cover [xMin, xMax] x [zMin, zMax] (world), `spacing` apart; the lead point moves at
    // `speed` units a second.
    struct Sweep {
        float xMin, xMax, zMin, zMax;
        float spacing;
        float speed;
    };

    void BeforeFrame(engine::InputSimulator& fingers) override;

    bool IsPressed() const { return _pressed; }
    int Passes() const { return _passes; }

protected:
    explicit FloorSweepPlayer(const Sweep& sweep) : _sweep(sweep) {}

    // The running mini-game of this player's kind, or null.
    virtual MiniGameManager* RunningGame() const = 0;
    // The tool's body in the running game, or null.
    virtual engine::Transform* Tool() const = 0;
    // The mini-game has said the floor is clean.
    virtual bool FloorIsClean() const = 0;

private:
    void PlanPass();

    Sweep _sweep;
    engine::Ref<MiniGameManager> _manager;
    std::vector<engine::Vector3> _waypoints;
    std::size_t _next = 0;
    engine::Vector3 _lead{};    // where the finger's floor point leads the tool (tool space)
    engine::Vector3 _offset{};  // the finger's floor point minus the tool, at the press
    int _framesSeen = 0;
    int _passes = 0;
    bool _pressed = false;
};

}  // namespace game::test
