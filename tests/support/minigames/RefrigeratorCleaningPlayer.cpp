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

engine::Vector2 Screen(const engine::Camera& camera, const engine::Vector3& world) {
    const engine::Vector3 p = camera.WorldToScreenPoint(world);
    return {p.x, p.y};
}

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
        if (!next || distance < nearest) next = food, nearest = distance;
    }
    if (!next) return;

    // The food is dragged on a plane through where it was pressed, so the finger aims at the
    // bin's mouth seen at that depth.
    const engine::Vector3 at = next->transform().Position();
    const engine::Vector2 from = Screen(*camera, at);
    const engine::Vector2 to = Screen(*camera, {mouth.x, mouth.y, at.z});
    fingers.Press(0, from);
    for (int k = 1; k <= kDragFrames; ++k)
        fingers.Move(0, from + (to - from) * (static_cast<float>(k) / static_cast<float>(kDragFrames)));
    for (int k = 0; k < kHoldFrames; ++k)
        fingers.Move(0, to + engine::Vector2(0.0f, k % 2 == 0 ? 0.5f : -0.5f));
    fingers.Release(0);
    _busyUntil = fingers.NextFreeFrame(0) + 2;
    ++_throws;
}

}  // namespace game::test
