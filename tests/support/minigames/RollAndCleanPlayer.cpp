/*
 * Holds one thumb down and leans it from a fixed centre toward a chosen fleck, re-aiming as the
 * roller moves. The target is kept until it stops lying there, so the thumb does not switch
 * between flecks at similar distances. Each push is measured from _thumbAt and not from the last
 * position, so pushes do not add up over frames.
 */
#include "tests/support/minigames/RollAndCleanPlayer.h"

#include <limits>

#include "core/minigame/MiniGameSystemManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Time.h"
#include "minigames/rollandclean/RollAndCleanController.h"
#include "minigames/rollandclean/RollAndCleanLevel.h"
#include "minigames/rollandclean/RollAndCleanLevels.h"
#include "minigames/rollandclean/RollAndCleanMiniGameManager.h"

namespace game::test {

using rollandclean::RollAndCleanMiniGameManager;

namespace {

// A fleck counts only while it is active and its box collider is enabled; one without a collider
// is neither counted nor targeted.
bool Lying(const engine::Transform& fleck) {
    const auto* box = fleck.gameObject().GetComponent<engine::BoxCollider>();
    return box && box->Enabled() && fleck.gameObject().ActiveInHierarchy();
}

}  // namespace

void RollAndCleanPlayer::BeforeFrame(engine::InputSimulator& fingers) {
    auto* manager = RunningManager<RollAndCleanMiniGameManager>();
    if (Follow(_manager, manager)) {
        _framesSeen = 0;
        _target = {};
        if (_pressed) fingers.Release(0);
        _pressed = false;
    }
    if (!manager || !manager->gameObject().ActiveInHierarchy()) return;
    if (++_framesSeen < kSettleFrames) return;
    if (fingers.NextFreeFrame(0) > engine::Time::FrameCount() + 1) return;

    const auto* controller = manager->controller.Get();
    const auto* level = controller ? controller->CurrentLevel().Get() : nullptr;
    if (!level || !level->DirtsParent()) return;
    const engine::Transform* body =
        level->transform().Find(std::string("Roller/") + rollandclean::kRollerBodyName);
    // Covers a level that has no body under its own Roller node: the body is then looked up
    // directly under the controller.
    if (!body) body = controller->transform().Find(rollandclean::kRollerBodyName);
    if (!body) return;

    const engine::Transform& dirts = *level->DirtsParent();
    // Recounted before the finish test, so DirtLeft() is up to date on the call that lifts the
    // thumb.
    _dirtLeft = 0;
    for (const engine::Transform* fleck : dirts.Children()) _dirtLeft += Lying(*fleck) ? 1 : 0;
    if (_dirtLeft == 0 || controller->Finished()) {
        if (_pressed) fingers.Release(0);
        _pressed = false;
        return;
    }
    if (!_pressed) {
        fingers.Press(0, _thumbAt);
        _pressed = true;
        return;
    }

    const engine::Vector3 at = body->Position();
    if (!_target || !Lying(_target->transform())) {
        float best = std::numeric_limits<float>::max();
        _target = {};
        for (engine::Transform* fleck : dirts.Children()) {
            if (!Lying(*fleck)) continue;
            const engine::Vector3 d = fleck->Position() - at;
            const float distance = d.x * d.x + d.z * d.z;
            if (distance < best)
                best = distance, _target = engine::Ref<engine::GameObject>(fleck->gameObject());
        }
    }
    if (!_target) return;
    const engine::Vector3 d = _target->transform().Position() - at;
    engine::Vector2 push(d.x, d.z);
    // Floor x and z become screen x and y at a fixed length: an offset of (3, 4) gives a push of
    // (57, 76), 95 pixels long. With the roller practically on the fleck there is no direction to
    // normalise, so the thumb leans right.
    push = push.Magnitude() > 1e-4f ? push.Normalized() * kPushPixels : engine::Vector2(kPushPixels, 0.0f);
    fingers.Move(0, _thumbAt + push);
}

}  // namespace game::test
