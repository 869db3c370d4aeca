/*
 * Steers the eraser by feedback: a path of row ends is built from the eraser's box, and each call
 * turns the distance between the eraser's actual position and the current row end into a finger
 * step in pixels. The path and the place in it survive a lift and a new press, so rubbing resumes
 * where it stopped. They are dropped when Follow returns true.
 */
#include "tests/support/minigames/CleanClassroomPlayer.h"

#include <cmath>

#include "core/minigame/MiniGameSystemManager.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "minigames/cleanclassroom/EraseDeskEraserBehaviour.h"
#include "minigames/cleanclassroom/EraseDeskLevelManager.h"
#include "minigames/cleanclassroom/EraseDeskMinigameManager.h"

namespace game::test {

using cleanclassroom::EraseDeskEraserBehaviour;
using cleanclassroom::EraseDeskMinigameManager;
using engine::Vector2;

namespace {
constexpr float kRowStep = 0.28f;
constexpr float kFeel =
    1.0f / 60.0f;  // the share of a drag's target step closed per frame, per unit of Smooth
}  // namespace

void CleanClassroomPlayer::BeforeFrame(engine::InputSimulator& fingers) {
    auto* manager = RunningManager<EraseDeskMinigameManager>();
    if (Follow(_manager, manager)) {
        _sweep.clear();
        if (_pressed) fingers.Release(0);
        _pressed = false;
    }
    if (!manager || !manager->gameObject().ActiveInHierarchy()) return;
    if (fingers.NextFreeFrame(0) > engine::Time::FrameCount() + 1) return;
    const auto* level = manager->CurrentLevel().Get();
    const EraseDeskEraserBehaviour* eraser = level ? level->Eraser.Get() : nullptr;
    if (!eraser) return;
    // Tested before Enable, so the finger is lifted even when a finished eraser is also disabled.
    if (eraser->IsGameFinished()) {
        if (_pressed) fingers.Release(0);
        _pressed = false;
        return;
    }
    if (!eraser->Enable) return;  // the camera glides, the eraser comes in
    const bool upright = eraser->PositionSet == cleanclassroom::PositionSet::AxisY;
    if (!_pressed) {
        _finger = Vector2(270.0f, 300.0f);
        fingers.Press(0, _finger);
        _pressed = true;
        if (_sweep.empty()) {
            bool right = true;
            // Rows run down from MaxYZ in alternating directions: a box from 0.56 to 0 gives rows
            // at 0.56, 0.28 and 0, six points. The tolerance keeps the last row when rounding puts
            // v just under MinYZ.
            for (float v = eraser->MaxYZ; v >= eraser->MinYZ - 1e-4f; v -= kRowStep, right = !right) {
                _sweep.emplace_back(right ? eraser->MinX : eraser->MaxX, v);
                _sweep.emplace_back(right ? eraser->MaxX : eraser->MinX, v);
            }
            _next = 0;
        }
        return;
    }
    if (_next >= _sweep.size()) _next = 0;
    const auto p = eraser->transform().Position();
    const Vector2 at(p.x, upright ? p.y : p.z);
    const Vector2 to = _sweep[_next];
    if ((to - at).Magnitude() < 0.08f) ++_next;
    // World units covered per pixel dragged. With StepSize 0.01 and Smooth 12 this is 0.002, so a
    // gap of 0.03 asks for 15 pixels and a gap of 1 for 500, cut to 24.
    const float perPixel = eraser->StepSize * eraser->Smooth * kFeel;
    Vector2 step((to.x - at.x) / perPixel, (to.y - at.y) / perPixel);
    if (step.Magnitude() > kMaxStepPixels) step = step.Normalized() * kMaxStepPixels;
    if (step.Magnitude() < 1.0f) step = Vector2(1.0f, 0.0f);
    Vector2 next = _finger + step;
    if (next.x < 40.0f || next.x > 500.0f || next.y < 80.0f || next.y > 880.0f) {
        fingers.Release(0);
        _pressed = false;  // pressed again in the middle next frame
        return;
    }
    _finger = next;
    fingers.Move(0, _finger);
}

}  // namespace game::test
