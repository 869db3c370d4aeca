/*
 * Queues a complete throw in one call: it picks the closest food that can be taken, then books the
 * press, drag, hold and release together. Calls before _busyUntil return at once, so the next
 * choice is made only after the gesture has run. No food is remembered as tried, so one that is
 * still pickable can be chosen again.
 */
#include "tests/support/minigames/RefrigeratorCleaningPlayer.h"

#include "core/minigame/MiniGameSystemManager.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "minigames/refrigeratorcleaning/RefrigatorBehaviour.h"
#include "minigames/refrigeratorcleaning/RefrigatorFoodBehaviour.h"
#include "minigames/refrigeratorcleaning/RefrigatorMinigameManager.h"
#include "minigames/refrigeratorcleaning/RefrigatorTrashBehaviour.h"

namespace game::test {

using refrigeratorcleaning::RefrigatorFoodBehaviour;

namespace {

constexpr int kDragFrames = 24;
constexpr int kHoldFrames = 30;  // over the bin, while the food slides in

}  // namespace

void RefrigeratorCleaningPlayer::BeforeFrame(engine::InputSimulator& fingers) {
    auto* game = RunningManager<refrigeratorcleaning::RefrigatorMinigameManager>();
    if (!game || game->IsFinished() || engine::Time::FrameCount() < _busyUntil) return;
    const refrigeratorcleaning::RefrigatorBehaviour* fridge = game->CurrentLevel().Get();
    const engine::Camera* camera = game->MiniGameCamera().Get();
    if (!fridge || !camera || !fridge->Trash || !fridge->Trash->StablePath1) return;
    const engine::Vector3 mouth = fridge->Trash->StablePath1->Position() - engine::Vector3(0.0f, 0.6f, 0.0f);

    RefrigatorFoodBehaviour* next = nullptr;
    float nearest = 0.0f;
    for (const auto& ref : fridge->TrashFoods()) {
        RefrigatorFoodBehaviour* food = ref.Get();
        if (!food || !food->gameObject().ActiveInHierarchy() || food->IsTrashed() || !food->IsInteractable)
            continue;
        const float distance = (food->transform().Position() - mouth).Magnitude();
        // The first candidate gets in through !next, since no distance is below the initial 0. On
        // a tie the earlier food stays.
        if (!next || distance < nearest) next = food, nearest = distance;
    }
    if (!next) return;

    // The food is dragged on a plane through where it was pressed, so the finger aims at the
    // bin's mouth seen at that depth.
    const engine::Vector3 at = next->transform().Position();
    PressDragAndHold(fingers, ScreenPoint(*camera, at), ScreenPoint(*camera, {mouth.x, mouth.y, at.z}),
                     kDragFrames, kHoldFrames);
    fingers.Release(0);
    // Taken after the release is queued, so it covers the whole gesture plus two frames. If finger
    // 0 is free at frame 100, the next food is looked for at frame 102.
    _busyUntil = fingers.NextFreeFrame(0) + 2;
    ++_throws;
}

}  // namespace game::test
