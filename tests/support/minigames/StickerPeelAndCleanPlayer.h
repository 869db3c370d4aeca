#pragma once
// The scripted player of the sticker mini-game (both kinds): it waits for the device's intro,
// holds a finger on each sticker it sees (the one nearest the bottom of the screen first) until
// the sticker has peeled off, then wipes the dirty
// surface with the cloth, sweeping it row by row, until the level ends.
//
// What it looks at: the running sticker manager, its camera (screen points of the stickers and of
// the cloth), which stickers are still stuck and touchable, and where the cloth is and the box it
// moves in. Every gesture goes through the input simulator.

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "tests/support/minigames/MiniGamePlayer.h"

namespace game::stickerpeelandclean {
class PeelAndCleanMinigameManager;
class PeelAndCleanStickerBehaviour;
}  // namespace game::stickerpeelandclean

namespace game::test {

class StickerPeelAndCleanPlayer final : public MiniGamePlayer {
public:
    void BeforeFrame(engine::InputSimulator& fingers) override;

    int StickersHeld() const { return _stickersHeld; }
    int Strokes() const { return _strokes; }

private:
    void PeelNext(engine::InputSimulator& fingers, stickerpeelandclean::PeelAndCleanMinigameManager& game);
    void Wipe(engine::InputSimulator& fingers, stickerpeelandclean::PeelAndCleanMinigameManager& game);

    std::int64_t _busyUntil = 0;  // frame before which the scheduled gestures are still running
    bool _holding = false;
    engine::Ref<stickerpeelandclean::PeelAndCleanStickerBehaviour> _held;  // the sticker under the finger
    int _stickersHeld = 0;
    std::vector<engine::Vector3> _sweep;
    std::size_t _nextPoint = 0;
    int _strokes = 0;
};

}  // namespace game::test
