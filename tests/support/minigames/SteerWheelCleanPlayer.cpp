/*
 * Walks a held finger along a zigzag of screen points laid over the wheel. RowsOver builds the
 * points once, when the finger goes down on the cloth, and BeforeFrame then moves toward the point
 * at _next in limited steps. At the end of the list it starts again from the first point, until
 * the manager reports that it is finishing.
 */
#include "tests/support/minigames/SteerWheelCleanPlayer.h"

#include <algorithm>
#include <cmath>

#include "core/minigame/MiniGameSystemManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "minigames/steerwheelclean/SteerWheelCleanScene.h"
#include "minigames/steerwheelclean/SteeringWheelMinigameManager.h"
#include "minigames/steerwheelclean/SteeringWheelModel.h"

namespace game::test {

using engine::Vector2;
using engine::Vector3;
using steerwheelclean::SteeringWheelMinigameManager;

namespace {

// Rows across the wheel's disc on screen, a little more than a brush apart, alternating in
// direction, each row as wide as the disc is at its height.
std::vector<Vector2> RowsOver(const engine::Camera& camera) {
    const Vector3 centre = camera.WorldToScreenPoint(steerwheelclean::kWheelCentre);
    const Vector3 edge = camera.WorldToScreenPoint(
        steerwheelclean::kWheelCentre +
        Vector3(steerwheelclean::kRimRadius + steerwheelclean::kRimThickness, 0, 0));
    // The wheel's radius in pixels, from the outer rim point along world x; the rows are sized
    // from it, so they scale with the view.
    const float radius = edge.x - centre.x;
    const float rowStep = radius * 0.22f;
    std::vector<Vector2> path;
    bool right = true;
    // With a radius of 100 the step is 22, so dy runs 100, 78, 56 and so on to -98: ten rows,
    // twenty points.
    for (float dy = radius; dy >= -radius; dy -= rowStep, right = !right) {
        // The max keeps rounding from putting a negative number under the root. The extra 0.3 of a
        // step carries each row past the rim and gives the first row, where the root is 0, some
        // width.
        const float half = std::sqrt(std::max(radius * radius - dy * dy, 0.0f)) + rowStep * 0.3f;
        const Vector2 a(centre.x - half, centre.y + dy), b(centre.x + half, centre.y + dy);
        // Swapping the ends on alternate rows starts each row on the side where the last one
        // ended, so the finger does not cross the wheel between rows.
        path.push_back(right ? a : b);
        path.push_back(right ? b : a);
    }
    return path;
}

}  // namespace

void SteerWheelCleanPlayer::BeforeFrame(engine::InputSimulator& fingers) {
    auto* manager = RunningManager<SteeringWheelMinigameManager>();
    if (Follow(_manager, manager)) {
        _framesSeen = 0;
        // Dropped along with the press, as the points belong to the previous game's view; the next
        // press lays out new ones.
        _path.clear();
        if (_pressed) fingers.Release(0);
        _pressed = false;
    }
    if (!manager || !manager->gameObject().ActiveInHierarchy()) return;
    if (++_framesSeen < kSettleFrames) return;
    if (fingers.NextFreeFrame(0) > engine::Time::FrameCount() + 1) return;
    const engine::Camera* camera = manager->MiniGameCamera().Get();
    if (!camera) return;

    if (manager->IsFinishing()) {
        if (_pressed) fingers.Release(0);
        _pressed = false;
        return;
    }
    if (!_pressed) {
        engine::Transform* cloth = manager->transform().Find(steerwheelclean::kClothName);
        if (!cloth) return;
        const Vector3 seen = camera->WorldToScreenPoint(cloth->Position());
        _finger = Vector2(seen.x, seen.y);
        fingers.Press(0, _finger);
        _pressed = true;
        _path = RowsOver(*camera);
        _next = 0;
        return;
    }
    // A pass is counted when the following one begins, so a pass cut short by the finish is not
    // included in Passes().
    if (_next >= _path.size()) {
        _next = 0;
        ++_passes;
    }
    const Vector2 to = _path[_next];
    Vector2 step = to - _finger;
    // A point within reach is landed on exactly before _next advances, so corners are not cut: 50
    // pixels are covered in steps of 22, 22 and 6.
    if (step.Magnitude() <= kPixelsPerFrame) {
        ++_next;
    } else {
        step = step.Normalized() * kPixelsPerFrame;
    }
    _finger = _finger + step;
    fingers.Move(0, _finger);
}

}  // namespace game::test
