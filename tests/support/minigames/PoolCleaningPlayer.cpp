/*
 * Chases the nearest interactable item with one held finger, sending at most one press, move or
 * release per call once the game has settled. Each call passes a chain of early returns before it
 * rescans the items, so no target is carried from one frame to the next. _finger is the last point
 * sent and the base of the next step, so it has to change together with each Press or Move.
 */
#include "tests/support/minigames/PoolCleaningPlayer.h"

#include <limits>

#include "core/input/InputPositionUtil.h"
#include "core/minigame/MiniGameSystemManager.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "minigames/poolcleaning/PoolCleaningMinigameManager.h"
#include "minigames/poolcleaning/PoolGarbage.h"
#include "minigames/shared/mover/LeanStep.h"

namespace game::test {

using poolcleaning::CollectableGarbage;
using poolcleaning::PoolCleaningMinigameManager;

void PoolCleaningPlayer::BeforeFrame(engine::InputSimulator& fingers) {
    auto* manager = RunningManager<PoolCleaningMinigameManager>();
    if (Follow(_manager, manager)) {
        _framesSeen = 0;
        if (_pressed) fingers.Release(0);
        _pressed = false;
    }
    if (!manager || !manager->gameObject().ActiveInHierarchy()) return;
    // The counter rises before the test, so with kSettleFrames at 10 the first nine calls return
    // here and the tenth goes on.
    if (++_framesSeen < kSettleFrames) return;
    if (fingers.NextFreeFrame(0) > engine::Time::FrameCount() + 1) return;
    const engine::Camera* camera = manager->MiniGameCamera().Get();
    CollectorLeanController* net = manager->Collector().Get();
    if (!camera || !net) return;

    const engine::Vector3 netAt = net->transform().Position();
    const CollectableGarbage* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    // Reset only past the early returns, so ItemsLeft() keeps its last count on a skipped frame
    // and reads -1 before the first scan.
    _itemsLeft = 0;
    for (const CollectableGarbage* item :
         manager->gameObject().GetComponentsInChildren<CollectableGarbage>()) {
        if (!item->Interactable) continue;
        ++_itemsLeft;
        const engine::Vector3 d = item->transform().Position() - netAt;
        // Squared distance along the floor: height is ignored, and ordering the items needs no
        // root.
        const float flat = d.x * d.x + d.z * d.z;
        if (flat < best) best = flat, nearest = item;
    }
    if (!nearest) {
        if (_pressed) fingers.Release(0);
        _pressed = false;
        return;
    }
    if (!_pressed) {
        const engine::Vector3 screen = camera->WorldToScreenPoint(netAt);
        _finger = engine::Vector2(screen.x, screen.y);
        fingers.Press(0, _finger);
        _pressed = true;
        return;
    }
    // The net follows the finger's floor point one to one: move that point by part of the gap.
    const engine::Vector3 floorPoint =
        InputPositionUtil::ScreenToWorldPosition(_finger, *camera, lean::kPlaneHeight);
    engine::Vector3 gap = nearest->transform().Position() - netAt;
    gap.y = 0.0f;
    // The cap comes after the scaling: a gap of 0.2 gives a step of 0.12, while a gap of 1.0 gives
    // 0.6 and is cut to 0.16.
    gap = gap * 0.6f;
    if (gap.Magnitude() > kMaxStep) gap = gap.Normalized() * kMaxStep;
    const engine::Vector3 screen = camera->WorldToScreenPoint(floorPoint + gap);
    engine::Vector2 next(screen.x, screen.y);
    // A still finger sends no drag; the net still steps, but keep the finger alive.
    if ((next - _finger).Magnitude() < 1.0f)
        next = _finger + engine::Vector2(_framesSeen % 2 == 0 ? 1.0f : -1.0f, 0.0f);
    _finger = next;
    fingers.Move(0, _finger);
}

}  // namespace game::test
