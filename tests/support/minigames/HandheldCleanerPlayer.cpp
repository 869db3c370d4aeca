/*
 * Steers the vacuum by relative finger drags, one item at a time. BeforeFrame finds the mouth of
 * the active tool, counts the loose items, and then lifts the finger when none are left, presses
 * if it is up, or moves it by the step ChaseStep gives for mouth and item. The target in _item and
 * the finger position in _finger carry over between frames.
 */
#include "tests/support/minigames/HandheldCleanerPlayer.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "core/minigame/MiniGameSystemManager.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "minigames/handheldcleaner/HandheldCleanerMinigameManager.h"
#include "minigames/handheldcleaner/HandheldCleanerTools.h"
#include "minigames/handheldcleaner/HandheldLevelBehaviour.h"
#include "minigames/shared/suction/SuctionTrigger.h"
#include "tests/support/minigames/ToolChase.h"

namespace game::test {

using handheldcleaner::HandheldCleanerMinigameManager;
using handheldcleaner::HandheldLevelBehaviour;

namespace {

// The mouth of the tool in use (the active tool of the level).
engine::Transform* VisibleMouth(const HandheldLevelBehaviour& level) {
    // An active tool without a child of that name is passed over; a null result makes BeforeFrame
    // wait for a later frame.
    for (const auto& toolRef : level.Tools) {
        engine::GameObject* tool = toolRef.Get();
        if (!tool || !tool->ActiveInHierarchy()) continue;
        for (engine::Transform* t : tool->GetComponentsInChildren<engine::Transform>())
            if (t->gameObject().Name() == handheldcleaner::kToolMouthName) return t;
    }
    return nullptr;
}

// A collectable counts only while it is active and on the loose-item layer, so one that leaves
// that layer drops out of both the count and the chase.
bool Loose(const engine::GameObject* item) {
    return item && item->ActiveInHierarchy() && item->Layer() == SuctionTrigger::kLooseItemLayer;
}

}  // namespace

void HandheldCleanerPlayer::BeforeFrame(engine::InputSimulator& fingers) {
    auto* manager = RunningManager<HandheldCleanerMinigameManager>();
    if (Follow(_manager, manager)) {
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

    // Counted before any press, so a level with nothing loose gets none; ItemsLeft stays at -1
    // until this first runs.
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
    // The target is kept while it is loose, even if another comes nearer, so the finger does not
    // waver between two items.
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
    const auto step = ChaseStep(*camera, mouthWorld, item->transform().Position(), kMaxStepPixels);
    if (!step) return;
    // Steps add up from the press point, so _finger must match the last position sent; on a frame
    // without a step neither changes.
    _finger = _finger + *step;
    fingers.Move(0, _finger);
}

}  // namespace game::test
