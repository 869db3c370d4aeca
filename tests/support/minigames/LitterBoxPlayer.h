#pragma once
// Plays the litter-box mini-game as a player does. Once the scoop has come down into the box, a
// finger goes down in the lower part of the screen and steers the scoop like a little plough:
// it picks the loose clump nearest the player, brings the back of the scoop just behind it
// (around it on the side with fewer clumps in the way, when the scoop is level with it or
// beyond), then pushes it to the far end until it drops into the drawer, and so on until the
// level ends. A clump that slips out of the
// mouth is approached again; one that resists for a few seconds is left for later.
//
// The player steers by what it sees of where its drag has put the scoop (the scoop's target, the
// point the scoop glides to) and the clumps' places on screen, through the mini-game camera.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "tests/support/minigames/MiniGamePlayer.h"

namespace game::litterbox {
class LitterBoxMinigameManager;
}

namespace game::test {

class LitterBoxPlayer final : public MiniGamePlayer {
public:
    static constexpr float kApproachStepPixels = 6.0f;
    static constexpr float kPushStepPixels = 4.0f;
    static constexpr double kGiveUpSeconds = 6.0;

    explicit LitterBoxPlayer(engine::Vector2 pressAt = {270.0f, 260.0f}) : _pressAt(pressAt) {}

    void BeforeFrame(engine::InputSimulator& fingers) override;

    // Clumps still on the sand at the last look (-1 before the first).
    int ClumpsLeft() const { return _clumpsLeft; }

private:
    void Plan(const engine::Vector3& scoop, const engine::Vector3& clump);
    engine::GameObject* PickClump(const litterbox::LitterBoxMinigameManager& manager) const;
    // Loose clumps (other than the one chased) that a scoop moving along x between the two
    // depths would meet.
    int ClumpsInColumn(float x, float zFrom, float zTo) const;

    engine::Ref<litterbox::LitterBoxMinigameManager> _manager;
    engine::Ref<engine::GameObject> _clump;
    std::vector<engine::Ref<engine::GameObject>> _skipped;  // left for later
    std::vector<engine::Vector3> _waypoints;                // the approach, in order
    engine::Vector2 _pressAt;
    engine::Vector2 _finger;
    double _clumpSince = 0.0;
    int _clumpsLeft = -1;
    bool _pressed = false;
    bool _pushing = false;
};

}  // namespace game::test
