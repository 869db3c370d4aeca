/*
 * Finds the ends of the brush's path by watching the brush and not by knowing the path: when its
 * position stays put for long enough, the push direction flips. The finger is always placed
 * relative to the press point, so pushes do not add up.
 */
#include "tests/support/minigames/VaseCleanPlayer.h"

#include "core/minigame/MiniGameSystemManager.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "minigames/vaseclean/BrushController.h"
#include "minigames/vaseclean/VaseCleaningMinigameManager.h"

namespace game::test {

namespace {

vaseclean::VaseCleaningMinigameManager* Running() {
    return RunningManager<vaseclean::VaseCleaningMinigameManager>();
}

}  // namespace

void VaseCleanPlayer::BeforeFrame(engine::InputSimulator& fingers) {
    vaseclean::VaseCleaningMinigameManager* manager = Running();
    if (Follow(_manager, manager)) {
        _framesSeen = 0;
        if (_pressed) fingers.Release(0);
        _pressed = false;
        _direction = -1.0f;
    }
    if (!manager || !manager->gameObject().ActiveInHierarchy()) return;
    if (++_framesSeen < kSettleFrames) return;
    if (fingers.NextFreeFrame(0) > engine::Time::FrameCount() + 1) return;
    vaseclean::BrushController* brush = manager->Brush().Get();
    if (!brush) return;

    if (manager->IsGameFinished()) {
        if (_pressed) fingers.Release(0);
        _pressed = false;
        return;
    }
    if (!_pressed) {
        fingers.Press(0, _pressAt);
        _pressed = true;
        // Seeds the comparison, so that the first frame after a press measures movement since that
        // press.
        _lastBrush = brush->transform().Position();
        _still = 0;
        return;
    }
    const engine::Vector3 at = brush->transform().Position();
    // Counts consecutive still frames; one real movement sets the count back to zero.
    _still = (at - _lastBrush).Magnitude() < 1e-4f ? _still + 1 : 0;
    _lastBrush = at;
    if (_still >= kStillFrames) {
        _direction = -_direction;
        // Gives the new direction a full kStillFrames to get the brush moving before it can flip
        // again.
        _still = 0;
        ++_turns;
    }
    // On a screen 540 pixels wide the radius is 180, so the push is 27 pixels. The sideways offset
    // alternates between 2 and -2, which moves the finger even when the direction is unchanged.
    const float radius = static_cast<float>(engine::Screen::Width()) / 3.0f;
    _wiggle = !_wiggle;
    fingers.Move(0, _pressAt + engine::Vector2(_wiggle ? 2.0f : -2.0f, _direction * kPushRatio * radius));
}

}  // namespace game::test
