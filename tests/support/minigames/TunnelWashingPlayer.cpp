/*
 * Works backwards from the height the brush should have to the finger position that asks for it.
 * Each ready frame it finds the highest car box near the brush, picks a wanted height, converts
 * that to a share of the d-pad's radius and moves the finger a limited step towards it. The finger
 * stays down until the finish begins or the manager changes.
 */
#include "tests/support/minigames/TunnelWashingPlayer.h"

#include <algorithm>
#include <cmath>

#include "core/minigame/MiniGameSystemManager.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Time.h"
#include "minigames/tunnelwashing/TunnelParts.h"
#include "minigames/tunnelwashing/TunnelWashingInputManager.h"
#include "minigames/tunnelwashing/TunnelWashingJoystickController.h"
#include "minigames/tunnelwashing/TunnelWashingMinigameManager.h"
#include "minigames/tunnelwashing/TunnelWashingScene.h"

namespace game::test {

using namespace tunnelwashing;

namespace {
constexpr engine::Vector2 kPress{200.0f, 300.0f};
}

void TunnelWashingPlayer::BeforeFrame(engine::InputSimulator& fingers) {
    auto* manager = RunningManager<TunnelWashingMinigameManager>();
    if (Follow(_manager, manager)) {
        _framesSeen = 0;
        if (_pressed) fingers.Release(0);
        _pressed = false;
    }
    if (!manager || !manager->gameObject().ActiveInHierarchy() || manager->FinishBegun()) return;
    if (++_framesSeen < kSettleFrames) return;
    if (fingers.NextFreeFrame(0) > engine::Time::FrameCount() + 1) return;
    const auto* controller = manager->gameObject().GetComponentInChildren<TunnelWashingJoystickController>();
    const auto* input = manager->gameObject().GetComponentInChildren<TunnelWashingInputManager>();
    if (!controller || !input || controller->Disposed()) return;
    if (!_pressed) {
        fingers.Press(0, kPress);
        _finger = kPress;
        _pressed = true;
        return;
    }
    // The top of the car under the brush, if any part of it is there.
    float top = -1.0f;
    for (const auto* box : manager->gameObject().GetComponentsInChildren<engine::BoxCollider>()) {
        if (box->gameObject().Layer() != kCarLayer) continue;
        const engine::Bounds b = box->WorldBounds();
        // A box counts once its side comes within half a brush radius of the brush's x, so the
        // brush starts to move slightly before the box is under its centre.
        if (std::fabs(b.center.x - kBrushX) <= b.extents.x + kBrushRadius * 0.5f)
            top = std::max(top, b.center.y + b.extents.y);
    }
    // The starting value of -1 stands for no car, and a top at or below zero is treated the same
    // way.
    if (top > 0.0f) ++_framesOnCar;
    const float reference = controller->ReferencePoint();
    // Over the car the target is 0.6 of a radius above the top, less than a full radius, so a
    // brush centred there overlaps the surface. With no car it waits just under MaxZ.
    const float wanted = top > 0.0f ? top + kBrushRadius * 0.6f : controller->MaxZ - 0.15f;
    // The reference height maps to 0, MaxZ to 1 and MinZ to -1, each side with its own scale. With
    // reference 2, MaxZ 4 and MinZ 1, a wanted height of 3 gives 0.5 and 1.5 gives -0.5. The 1e-3
    // floor prevents a division by zero when the reference equals MinZ.
    const float ratio = wanted > reference
                            ? (wanted - reference) / (controller->MaxZ - reference)
                            : -(reference - wanted) / std::max(reference - controller->MinZ, 1e-3f);
    // Clamping to 0.98 keeps the goal just inside the d-pad's radius at both ends.
    const engine::Vector2 goal =
        input->Dpad().Center() +
        engine::Vector2(0.0f, engine::Mathf::Clamp(ratio, -0.98f, 0.98f) * input->Dpad().Radius());
    engine::Vector2 step = goal - _finger;
    if (step.Magnitude() > kMaxStepPixels) step = step.Normalized() * kMaxStepPixels;
    // Even on the goal the finger moves one pixel up or down, so each of these frames carries a
    // drag.
    if (step.Magnitude() < 1.0f) step = engine::Vector2(0.0f, step.y >= 0.0f ? 1.0f : -1.0f);
    _finger = _finger + step;
    fingers.Move(0, _finger);
}

}  // namespace game::test
