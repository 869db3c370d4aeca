/*
 * Drags a finger so that a lead point walks rows and then columns over a rectangle of floor.
 * BeforeFrame first presses on the tool and remembers the finger's floor offset from it; on later
 * frames it advances the lead along the waypoints from PlanPass and turns it back into a screen
 * point. The subclass supplies the game, the tool and the test for a clean floor, which ends the
 * drag.
 */
#include "tests/support/minigames/FloorSweepPlayer.h"

#include <algorithm>

#include "core/input/InputPositionUtil.h"
#include "core/minigame/MiniGameManager.h"
#include "engine/time/Time.h"
#include "minigames/shared/mover/LeanStep.h"
#include "tests/support/game/GameTestWorld.h"

namespace game::test {

void FloorSweepPlayer::PlanPass() {
    // Even passes run rows along x, odd ones columns along z; each starts at the corner nearest
    // to where the last one ended.
    _waypoints.clear();
    const bool rows = _passes % 2 == 0;
    const float aMin = rows ? _sweep.zMin : _sweep.xMin, aMax = rows ? _sweep.zMax : _sweep.xMax;
    const float bMin = rows ? _sweep.xMin : _sweep.zMin, bMax = rows ? _sweep.xMax : _sweep.zMax;
    bool forward = true;
    // The small slack keeps the last row when repeated adding lands a hair past aMax. With z from
    // 0 to 1 and spacing 0.5, the rows lie at 0, 0.5 and 1 and run in alternating directions.
    for (float a = aMin; a <= aMax + 1e-3f; a += _sweep.spacing) {
        const float from = forward ? bMin : bMax, to = forward ? bMax : bMin;
        _waypoints.push_back(rows ? engine::Vector3(from, 0, a) : engine::Vector3(a, 0, from));
        _waypoints.push_back(rows ? engine::Vector3(to, 0, a) : engine::Vector3(a, 0, to));
        forward = !forward;
    }
    _next = 0;
    ++_passes;
}

void FloorSweepPlayer::BeforeFrame(engine::InputSimulator& fingers) {
    MiniGameManager* manager = RunningGame();
    if (Follow(_manager, manager)) {
        _framesSeen = 0;
        _passes = 0;
        if (_pressed) fingers.Release(0);
        _pressed = false;
    }
    if (!manager || !manager->gameObject().ActiveInHierarchy()) return;
    if (++_framesSeen < kSettleFrames) return;
    if (fingers.NextFreeFrame(0) > engine::Time::FrameCount() + 1) return;
    const engine::Camera* camera = manager->MiniGameCamera().Get();
    engine::Transform* tool = Tool();
    if (!camera || !tool) return;

    if (FloorIsClean()) {
        if (_pressed) fingers.Release(0);
        _pressed = false;
        return;
    }
    const engine::Vector3 toolAt = tool->Position();
    if (!_pressed) {
        const engine::Vector3 screen = camera->WorldToScreenPoint(toolAt);
        const engine::Vector2 press(screen.x, screen.y);
        fingers.Press(0, press);
        // The point under the finger at kPlaneHeight need not be the tool's own position; keeping
        // the difference lets the lead start at the tool without a jump.
        _offset = InputPositionUtil::ScreenToWorldPosition(press, *camera, lean::kPlaneHeight) - toolAt;
        _lead = engine::Vector3(toolAt.x, 0, toolAt.z);
        _pressed = true;
        PlanPass();
        return;
    }

    // Lead along the planned rows at a steady pace.
    float step = _sweep.speed * static_cast<float>(GameTestWorld::kFrame);
    // A step may pass a corner: with 0.3 to go and the corner 0.1 away, the lead lands on it and
    // spends the other 0.2 on the next leg, so the pace holds through turns.
    while (step > 0.0f) {
        if (_next >= _waypoints.size()) PlanPass();
        const engine::Vector3 to = _waypoints[_next];
        const engine::Vector3 gap = to - _lead;
        const float d = gap.Magnitude();
        if (d <= step) {
            _lead = to;
            step -= d;
            ++_next;
        } else {
            _lead = _lead + gap * (step / d);
            step = 0.0f;
        }
    }
    const engine::Vector3 floorPoint(_lead.x + _offset.x, lean::kPlaneHeight, _lead.z + _offset.z);
    const engine::Vector3 screen = camera->WorldToScreenPoint(floorPoint);
    fingers.Move(0, engine::Vector2(screen.x, screen.y));
}

}  // namespace game::test
