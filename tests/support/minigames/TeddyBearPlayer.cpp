/*
 * Steers by feedback: each ready frame reads where the tool's model is, asks the row sweep which
 * corner to head for, and moves the finger by the step that ChaseStep works out. When Follow
 * reports a change of manager, the press, the sweep and the settling count start afresh.
 */
#include "tests/support/minigames/TeddyBearPlayer.h"

#include "core/minigame/MiniGameSystemManager.h"
#include "engine/time/Time.h"
#include "minigames/teddybear/TeddyBearLevels.h"
#include "minigames/teddybear/TeddyBearMinigameManager.h"

namespace game::test {

using teddybear::TeddyBearMinigameManager;

void TeddyBearPlayer::BeforeFrame(engine::InputSimulator& fingers) {
    auto* manager = RunningManager<TeddyBearMinigameManager>();
    if (Follow(_manager, manager)) {
        _framesSeen = 0;
        _sweep.reset();
        if (_pressed) fingers.Release(0);
        _pressed = false;
    }
    if (!manager || !manager->gameObject().ActiveInHierarchy()) return;
    if (++_framesSeen < kSettleFrames) return;
    // Holds off while finger 0 is booked beyond the next frame, so moves do not pile up behind one
    // another.
    if (fingers.NextFreeFrame(0) > engine::Time::FrameCount() + 1) return;
    teddybear::TeddyBearLevelManager* level = manager->CurrentLevel().Get();
    const engine::Camera* camera = manager->MiniGameCamera().Get();
    if (!level || !level->Tool || !level->Tool->CharacterModel || !camera) return;
    if (!_pressed) {
        fingers.Press(0, _pressAt);
        _finger = _pressAt;
        _pressed = true;
        return;
    }
    using namespace teddybear;
    // Built on first use after a reset. The z range is 4.3 long, so a spacing of 0.26 gives 17
    // rows and 34 corners.
    if (!_sweep) _sweep.emplace(-1.3f, 1.3f, kToyCentreZ - 1.7f, kToyCentreZ + 2.6f, kBedTop + 0.5f, 0.26f);
    const engine::Vector3 head = level->Tool->CharacterModel->transform().Position();
    const engine::Vector3& goal = _sweep->Goal(head);
    // The tool's point is put at the goal's height, so a height difference does not show up as a
    // gap. With gain 0.5 and 20 pixels per unit, a gap of 0.4 asks for 4 pixels, while 0.8 asks
    // for 8 and is cut to 6.
    if (const auto step = ChaseStep(*camera, {head.x, goal.y, head.z}, goal, kStepPixels, 0.5f)) {
        _finger = _finger + *step;
        fingers.Move(0, _finger);
    }
}

}  // namespace game::test
