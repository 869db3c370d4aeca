#pragma once
// Plays the roll-and-clean mini-game as a player does: puts a thumb down on the joystick's area
// (the floating joystick centres itself under it), then every frame looks at where the roller and
// the nearest dirt fleck still lying on the floor are, and pushes the thumb from the centre
// toward that fleck (the joystick steers in world directions, as the camera looks straight down
// the floor). When no fleck is left it lifts the thumb.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "tests/support/minigames/MiniGamePlayer.h"

namespace game::rollandclean {
class RollAndCleanMiniGameManager;
}

namespace game::test {

class RollAndCleanPlayer final : public MiniGamePlayer {
public:
    static constexpr int kSettleFrames = 10;
    static constexpr float kPushPixels = 95.0f;  // how far the thumb leans from the centre

    explicit RollAndCleanPlayer(engine::Vector2 thumbAt = {270.0f, 170.0f}) : _thumbAt(thumbAt) {}

    void BeforeFrame(engine::InputSimulator& fingers) override;

    // Flecks the player still sees lying (after the last frame it looked).
    int DirtLeft() const { return _dirtLeft; }

private:
    engine::Ref<rollandclean::RollAndCleanMiniGameManager> _manager;
    engine::Ref<engine::GameObject> _target;
    engine::Vector2 _thumbAt;
    int _framesSeen = 0;
    int _dirtLeft = -1;
    bool _pressed = false;
};

}  // namespace game::test
