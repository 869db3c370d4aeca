#pragma once
// Plays the dust-blowing mini-game as a player does: after the level has settled, a finger goes
// down in the lower part of the screen (the air stream starts) and steers the blower so the air
// in front of its nozzle reaches the nearest dust clump still lying on the floor, one clump after
// another, until the level ends. When the finger nears the screen's edge it lifts and presses
// again at the start point.

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "tests/support/minigames/MiniGamePlayer.h"

namespace game::blowclean {
class BlowCleanMiniGameManager;
class Dust;
}  // namespace game::blowclean

namespace game::test {

class BlowCleanPlayer final : public MiniGamePlayer {
public:
    static constexpr float kStepPixels = 9.0f;
    static constexpr int kSettleFrames = 10;

    explicit BlowCleanPlayer(engine::Vector2 pressAt = {220.0f, 240.0f}) : _pressAt(pressAt) {}

    void BeforeFrame(engine::InputSimulator& fingers) override;

    // Presses made so far (the first and every one after lifting at an edge).
    int Presses() const { return _presses; }

private:
    engine::Ref<blowclean::BlowCleanMiniGameManager> _manager;
    engine::Ref<blowclean::Dust> _dust;
    engine::Vector2 _pressAt;
    engine::Vector2 _finger;
    int _framesSeen = 0;
    int _presses = 0;
    bool _pressed = false;
};

}  // namespace game::test
