#include "tests/support/minigames/BrushingDishesPlayer.h"

#include <algorithm>
#include <cmath>

#include "core/minigame/MiniGameSystemManager.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "minigames/brushingdishes/BrushController.h"
#include "minigames/brushingdishes/BrushingDishesLevelManager.h"
#include "minigames/brushingdishes/BrushingDishesMinigameManager.h"

namespace game::test {

using brushingdishes::BrushController;
using brushingdishes::BrushingDishesMinigameManager;
using engine::Vector2;
using engine::Vector3;

namespace {
constexpr float kRowStep = 0.32f;
// Pixels of finger movement per unit of brush movement: a drag event moves the brush about a
// quarter of its step size per pixel (the blend and the damped step close part of the gap).
constexpr float kFeel = 0.25f;
}  // namespace

void BrushingDishesPlayer::BeforeFrame(engine::InputSimulator& fingers) {
    auto* manager = RunningManager<BrushingDishesMinigameManager>();
    if (Follow(_manager, manager)) {
        _sweep.clear();
        if (_pressed) fingers.Release(0);
        _pressed = false;
    }
    if (!manager || !manager->gameObject().ActiveInHierarchy()) return;
    if (fingers.NextFreeFrame(0) > engine::Time::FrameCount() + 1) return;
    const auto* level = manager->CurrentLevel().Get();
    const BrushController* brush = level ? level->BrushController.Get() : nullptr;
    if (!brush) return;
    if (brush->IsGameFinished()) {
        if (_pressed) fingers.Release(0);
        _pressed = false;
        return;
    }
    if (!brush->IsSubscribed()) return;  // the dish is still sliding in
    if (!_pressed) {
        _finger = Vector2(270.0f, 260.0f);
        fingers.Press(0, _finger);
        _pressed = true;
        bool right = true;
        for (float z = brush->MaxZ; z >= brush->MinZ - 1e-4f; z -= kRowStep, right = !right) {
            _sweep.emplace_back(right ? brush->MinX : brush->MaxX, 0.0f, z);
            _sweep.emplace_back(right ? brush->MaxX : brush->MinX, 0.0f, z);
        }
        _next = 0;
        return;
    }
    if (_next >= _sweep.size()) {
        _next = 0;
        ++_passes;
    }
    const Vector3 at = brush->transform().Position();
    const Vector3 to = _sweep[_next];
    if (std::hypot(to.x - at.x, to.z - at.z) < 0.08f) ++_next;
    Vector2 step((to.x - at.x) / (brush->StepSize * kFeel), (to.z - at.z) / (brush->StepSize * kFeel));
    if (step.Magnitude() > kMaxStepPixels) step = step.Normalized() * kMaxStepPixels;
    if (step.Magnitude() < 1.0f) step = Vector2(1.0f, 0.0f);
    // Keep the finger on the screen: scrub back and forth around the press point.
    Vector2 next = _finger + step;
    next.x = engine::Mathf::Clamp(next.x, 60.0f, 480.0f);
    next.y = engine::Mathf::Clamp(next.y, 120.0f, 560.0f);
    if ((next - _finger).Magnitude() < 0.5f) {
        // Against the edge: lift and put the finger down again in the middle (a fresh stroke).
        fingers.Release(0);
        _finger = Vector2(270.0f, 300.0f);
        fingers.Press(0, _finger);
        return;
    }
    _finger = next;
    fingers.Move(0, _finger);
}

}  // namespace game::test
