#pragma once
// Plays the chest room as a player does, whenever the keys manager has it open: it taps a closed
// key chest while a key is free (the first closed chest in place order, one tap at a time, the
// next once the last one has opened), taps the rewarded chest once per visit when told to, then,
// with the keys used up, taps "+3 Keys" when told to watch the video for them, else "No,
// thanks" (once a video it asked for has ended). Chests are tapped where the player sees them: their screen
// point through the room's camera; buttons in the middle of their rectangle. It does nothing while the room
// is closed, so it can run beside a mini-game's player.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/InputSimulator.h"
#include "tests/support/minigames/MiniGamePlayer.h"

namespace game {
class BaseChestBehaviour;
class ChestBehaviour;
class ChestOpeningMetaMiniGameManager;
}  // namespace game

namespace game::test {

class ChestRoomPlayer final : public MiniGamePlayer {
public:
    struct Plan {
        bool watchForMoreKeys = true;
        bool openRewardedChest = false;
    };

    ChestRoomPlayer() = default;
    explicit ChestRoomPlayer(Plan plan) : _plan(plan) {}

    void BeforeFrame(engine::InputSimulator& fingers) override;

    // The room the keys manager has open, or null.
    static ChestOpeningMetaMiniGameManager* OpenRoom();
    // What the chests of the visits so far showed on their labels, in tap order.
    const std::vector<int>& Shown() const { return _shown; }
    int Visits() const { return _visits; }

private:
    void TapChest(engine::InputSimulator& fingers, BaseChestBehaviour& chest);

    Plan _plan;
    engine::Ref<ChestBehaviour> _waitingFor;  // tapped, not opened yet
    bool _watchTapped = false;
    bool _rewardedTapped = false;
    bool _leaveTapped = false;
    bool _inRoom = false;
    int _pause = 0;  // frames to wait before the next tap
    int _visits = 0;
    std::vector<int> _shown;
};

}  // namespace game::test
