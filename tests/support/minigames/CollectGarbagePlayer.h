#pragma once
// Plays the leaf-sweeping mini-game as a player does: puts a finger down on the broom, then leaf
// by leaf (the nearest one still loose) brings the broom behind the leaf, on the side away from
// the bag, and sweeps it toward the bag until the bag has it; then lifts the finger when no leaf
// is loose.
//
// What it sees: the broom, the leaves and the bag through the mini-game camera; a leaf that has
// touched the bag no longer counts as loose. It leads the broom's target (the finger's ground point
// less the offset of the press) toward where it wants the broom, at most kMaxStep ground units a
// frame, and moves the finger every frame (the broom steps only on drag events). It waits a few frames before
// touching, and gives up on a leaf it has chased for a while (the leaf may be stuck against a hedge) for the
// next one.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "tests/support/minigames/MiniGamePlayer.h"

namespace game::collectgarbage {
class Collectibles;
class CollectLeavesMiniGameManager;
}  // namespace game::collectgarbage

namespace game::test {

class CollectGarbagePlayer final : public MiniGamePlayer {
public:
    static constexpr float kMaxStep = 0.09f;
    static constexpr int kSettleFrames = 10;
    static constexpr int kFramesPerLeaf = 360;
    static constexpr int kStallFrames = 45;

    void BeforeFrame(engine::InputSimulator& fingers) override;

    int LeavesLeft() const { return _leavesLeft; }

private:
    engine::Ref<collectgarbage::CollectLeavesMiniGameManager> _manager;
    engine::Ref<collectgarbage::Collectibles> _leaf;
    std::vector<engine::Ref<collectgarbage::Collectibles>> _givenUp;
    engine::Vector2 _finger;
    engine::Vector3 _offset{};  // the finger's ground point minus the broom, at the press
    engine::Vector3 _target{};  // where the finger leads the broom
    int _framesSeen = 0;
    int _framesOnLeaf = 0;
    int _framesSinceCheck = 0;
    engine::Vector3 _lastCheck{};
    int _leavesLeft = -1;
    bool _pressed = false;
    bool _behind = false;  // the broom has come round behind the leaf
};

}  // namespace game::test
