/*
 * Plays the level with a single touch: a press and a slide down after a short wait, then a slide
 * up once the timer's TimerEnd is set, if lifting was asked for. Each slide is queued whole, and
 * two flags keep it from being queued twice for the same manager.
 */
#include "tests/support/minigames/MirethPurlowPlayer.h"

#include <vector>

#include "core/minigame/MiniGameSystemManager.h"
#include "engine/time/Time.h"
#include "minigames/mirethpurlow/MirethPurlowMinigameManager.h"
#include "minigames/mirethpurlow/TimerBehaviour.h"

namespace game::test {

using mirethpurlow::MirethPurlowMinigameManager;

namespace {

constexpr engine::Vector2 kPress{200.0f, 300.0f};  // left of the middle, clear of the level's own overlays
constexpr float kDown = -150.0f;                   // pixels: most of the d-pad's radius down
constexpr float kUp = 360.0f;                      // pixels: well past its radius up

void Slide(engine::InputSimulator& fingers, float fromY, float toY, int frames) {
    // The last step lands exactly on toY: 300 down to 150 in 20 frames is 7.5 pixels a frame.
    for (int k = 1; k <= frames; ++k)
        fingers.Move(0,
                     {kPress.x, fromY + (toY - fromY) * static_cast<float>(k) / static_cast<float>(frames)});
}

}  // namespace

void MirethPurlowPlayer::BeforeFrame(engine::InputSimulator& fingers) {
    auto* manager = RunningManager<MirethPurlowMinigameManager>();
    if (Follow(_manager, manager)) {
        _framesSeen = 0;
        _dipped = _lifted = false;
    }
    if (!manager || !manager->gameObject().ActiveInHierarchy() || manager->FinishBegun()) return;
    // Counts this frame too, so with 10 settle frames the tenth is the first that can press.
    if (++_framesSeen < kSettleFrames) return;
    if (fingers.NextFreeFrame(0) > engine::Time::FrameCount() + 1) return;
    if (!_dipped) {
        fingers.Press(0, kPress);
        Slide(fingers, kPress.y, kPress.y + kDown, kSlideFrames);
        _dipped = true;
        return;
    }
    const auto* timer = manager->gameObject().GetComponentInChildren<mirethpurlow::TimerBehaviour>();
    if (_liftOut && !_lifted && timer && timer->TimerEnd) {
        // Begins at y 150, where the dip ended, so the finger does not jump.
        Slide(fingers, kPress.y + kDown, kPress.y + kUp, kSlideFrames);
        _lifted = true;
    }
}

}  // namespace game::test
