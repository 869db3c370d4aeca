#include "tests/support/minigames/FitInTheDishwasherPlayer.h"

#include "engine/events/PhysicsRaycaster.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "minigames/fitinthedishwasher/FitInTheDishwasherController.h"
#include "minigames/fitinthedishwasher/FitInTheDishwasherMiniGameManager.h"
#include "minigames/fitinthedishwasher/ObjectToFit.h"

namespace game::test {

using fitinthedishwasher::ObjectToFit;

namespace {

constexpr int kDragFrames = 20;
constexpr int kHoldFrames = 6;    // over the slot, so a physics step sees the dish in its trigger
constexpr float kStill = 0.002f;  // how close to its spot a dish lies when it has landed

bool LiesOut(const ObjectToFit& dish) {
    if (dish.placed || !dish.gameObject().ActiveInHierarchy() || !dish.unplacedLocation) return false;
    return (dish.transform().Position() - dish.unplacedLocation->Position()).SqrMagnitude() < kStill * kStill;
}

// Whether the dish is what a finger at its screen point touches (a floating balloon may cover it).
bool InReach(const ObjectToFit& dish, engine::Vector2 at) {
    engine::RaycastResult hit;
    return engine::PhysicsRaycaster::Raycast(at, hit) && hit.gameObject.Get() == &dish.gameObject();
}

}  // namespace

void FitInTheDishwasherPlayer::BeforeFrame(engine::InputSimulator& fingers) {
    auto* game = RunningManager<fitinthedishwasher::FitInTheDishwasherMiniGameManager>();
    if (!game || game->IsFinished() || engine::Time::FrameCount() < _busyUntil) return;
    const fitinthedishwasher::FitInTheDishwasherController* controller = game->Controller().Get();
    const engine::Camera* camera = game->MiniGameCamera().Get();
    if (!controller || !camera) return;

    const ObjectToFit* next = nullptr;
    engine::Vector2 from;
    for (const auto& ref : controller->objectToFits) {
        const ObjectToFit* dish = ref.Get();
        if (!dish || !LiesOut(*dish) || !dish->placedLocation) continue;
        from = ScreenPoint(*camera, dish->transform().Position());
        if (!InReach(*dish, from)) continue;
        next = dish;
        break;
    }
    if (!next) return;

    engine::Vector2 to = ScreenPoint(*camera, next->placedLocation->Position());
    if (_misses > 0) {
        // In front of the rack, over the open door: away from every slot.
        to = ScreenPoint(*camera,
                         next->placedLocation->Parent()->Position() + engine::Vector3(0.0f, 0.0f, -0.9f));
        --_misses;
    }
    PressDragAndHold(fingers, from, to, kDragFrames, kHoldFrames);
    fingers.Release(0);
    _busyUntil = fingers.NextFreeFrame(0) + 2;
    ++_drops;
}

}  // namespace game::test
