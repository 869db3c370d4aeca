#include "tests/support/minigames/HandheldCleanerPlayer.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "core/minigame/MiniGameSystemManager.h"
#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "minigames/handheldcleaner/HandheldCleanerMinigameManager.h"
#include "minigames/handheldcleaner/HandheldCleanerTools.h"
#include "minigames/handheldcleaner/HandheldLevelBehaviour.h"
#include "minigames/shared/suction/SuctionTrigger.h"

namespace game::test {

using handheldcleaner::HandheldCleanerMinigameManager;
using handheldcleaner::HandheldLevelBehaviour;

namespace {

constexpr float kPixelsPerUnit = 20.0f;  // the tool's feel: 0.05 units per pixel
constexpr float kGain = 0.35f;           // share of the seen gap closed per frame

// The mouth of the tool in use (the active tool of the level).
engine::Transform* VisibleMouth(const HandheldLevelBehaviour& level) {
    for (const auto& toolRef : level.Tools) {
        engine::GameObject* tool = toolRef.Get();
        if (!tool || !tool->ActiveInHierarchy()) continue;
        for (engine::Transform* t : tool->GetComponentsInChildren<engine::Transform>())
            if (t->gameObject().Name() == handheldcleaner::kToolMouthName) return t;
    }
    return nullptr;
}

// Where a point seen on screen lies on the horizontal plane at `height`.
std::optional<engine::Vector3> OnPlane(const engine::Camera& camera, const engine::Vector3& world,
                                       float height) {
    const engine::Vector3 screen = camera.WorldToScreenPoint(world);
    if (screen.z <= 0.0f) return std::nullopt;
    const engine::Ray ray = camera.ScreenPointToRay(engine::Vector2(screen.x, screen.y));
    const engine::Plane plane(engine::Vector3::up, engine::Vector3(0.0f, height, 0.0f));
    float enter = 0.0f;
    if (!plane.Raycast(ray, enter)) return std::nullopt;
    return ray.GetPoint(enter);
}

bool Loose(const engine::GameObject* item) {
    return item && item->ActiveInHierarchy() && item->Layer() == SuctionTrigger::kLooseItemLayer;
}

}  // namespace

void HandheldCleanerPlayer::BeforeFrame(engine::InputSimulator& fingers) {
    auto* manager =
        dynamic_cast<HandheldCleanerMinigameManager*>(MiniGameSystemManager::CurrentMiniGameManager.Get());
    if (manager != _manager.Get()) {
        _manager = engine::Ref<HandheldCleanerMinigameManager>(manager);
        _framesSeen = 0;
        _item = {};
        if (_pressed) fingers.Release(0);
        _pressed = false;
    }
    if (!manager || !manager->gameObject().ActiveInHierarchy()) return;
    if (++_framesSeen < kSettleFrames) return;
    // One gesture step at a time: wait while earlier steps are still scheduled.
    if (fingers.NextFreeFrame(0) > engine::Time::FrameCount() + 1) return;

    HandheldLevelBehaviour* level = manager->CurrentLevel().Get();
    const engine::Camera* camera = manager->MiniGameCamera().Get();
    engine::Transform* mouth = level ? VisibleMouth(*level) : nullptr;
    if (!level || !camera || !mouth) return;

    _itemsLeft = static_cast<int>(std::count_if(level->Collectables.begin(), level->Collectables.end(),
                                                [](const auto& item) { return Loose(item.Get()); }));
    if (_itemsLeft == 0) {
        if (_pressed) fingers.Release(0);
        _pressed = false;
        return;
    }
    if (!_pressed) {
        fingers.Press(0, _pressAt);
        _finger = _pressAt;
        _pressed = true;
        return;
    }

    // Chase the nearest loose item until it is caught.
    const engine::Vector3 mouthWorld = mouth->Position();
    if (!Loose(_item.Get())) {
        float best = std::numeric_limits<float>::max();
        _item = {};
        for (const auto& itemRef : level->Collectables) {
            engine::GameObject* item = itemRef.Get();
            if (!Loose(item)) continue;
            const float d = (item->transform().Position() - mouthWorld).SqrMagnitude();
            if (d < best) best = d, _item = itemRef;
        }
    }
    engine::GameObject* item = _item.Get();
    if (!item) return;
    const float height = item->transform().Position().y;
    const auto seenItem = OnPlane(*camera, item->transform().Position(), height);
    const auto seenMouth = OnPlane(*camera, mouthWorld, height);
    if (!seenItem || !seenMouth) return;
    engine::Vector2 step((seenItem->x - seenMouth->x) * kPixelsPerUnit * kGain,
                         (seenItem->z - seenMouth->z) * kPixelsPerUnit * kGain);
    if (step.Magnitude() > kMaxStepPixels) step = step.Normalized() * kMaxStepPixels;
    // A still finger sends no drag; nudge at least one pixel while a gap remains.
    if (step.Magnitude() < 1.0f)
        step = step.Magnitude() > 1e-4f ? step.Normalized() : engine::Vector2(1.0f, 0.0f);
    _finger = _finger + step;
    fingers.Move(0, _finger);
}

}  // namespace game::test
