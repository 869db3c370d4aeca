#pragma once
// Plays the hand-held vacuum mini-game as a player does: puts a finger down in the lower part of
// the screen (which switches the vacuum on), then every frame looks at where the vacuum's mouth
// and the nearest loose item are on screen and drags the finger a little toward closing the gap,
// until no loose item is left; then lifts the finger.
//
// What it sees: the screen points of the mouth and of the items through the mini-game camera,
// read back onto the surface's plane. It drags with the feel of the tool (about 20 pixels per
// unit of the surface) and at most kMaxStepPixels per frame. It waits a few frames after the
// mini-game appears before touching, as a player would.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "tests/support/minigames/MiniGamePlayer.h"

namespace game::handheldcleaner {
class HandheldCleanerMinigameManager;
}

namespace game::test {

class HandheldCleanerPlayer final : public MiniGamePlayer {
public:
    static constexpr float kMaxStepPixels = 12.0f;
    static constexpr int kSettleFrames = 10;

    // `pressAt`: where the finger goes down (screen pixels, origin bottom-left).
    explicit HandheldCleanerPlayer(engine::Vector2 pressAt = {230.0f, 220.0f}) : _pressAt(pressAt) {}

    void BeforeFrame(engine::InputSimulator& fingers) override;

    bool IsPressed() const { return _pressed; }
    // Loose items the player still sees (after the last frame it looked).
    int ItemsLeft() const { return _itemsLeft; }

private:
    engine::Ref<handheldcleaner::HandheldCleanerMinigameManager> _manager;
    engine::Ref<engine::GameObject> _item;  // the item being chased
    engine::Vector2 _pressAt;
    engine::Vector2 _finger;
    int _framesSeen = 0;
    int _itemsLeft = -1;
    bool _pressed = false;
};

}  // namespace game::test
