/*
 * Runs as a small state machine, Waiting to Bottle to Brush to Done, advanced by what the manager
 * shows and not by elapsed time. One finger serves both tools, and _pressed tracks whether it is
 * down, so each change of stage lifts it before the next press. A change of manager returns
 * everything but the press count to the start.
 */
#include "tests/support/minigames/ToiletCleaningPlayer.h"

#include <cmath>

#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "minigames/toiletcleaning/ToiletBrushController.h"
#include "minigames/toiletcleaning/ToiletCleaningMiniGameManager.h"

namespace game::test {

using toiletcleaning::ToiletCleaningMiniGameManager;

namespace {
constexpr engine::Vector2 kBottlePress{270.0f, 300.0f};
constexpr float kBrushStartX = 60.0f;
constexpr float kBrushY = 260.0f;
constexpr float kBrushEndMargin = 60.0f;
}  // namespace

void ToiletCleaningPlayer::BeforeFrame(engine::InputSimulator& fingers) {
    ToiletCleaningMiniGameManager* manager = RunningManager<ToiletCleaningMiniGameManager>();
    if (Follow(_manager, manager)) {
        if (_pressed) fingers.Release(0);
        _pressed = false;
        _framesSeen = 0;
        _stage = Stage::Waiting;
    }
    if (!manager || !manager->gameObject().ActiveInHierarchy()) return;
    if (++_framesSeen < kSettleFrames) return;
    if (fingers.NextFreeFrame(0) > engine::Time::FrameCount() + 1) return;

    const toiletcleaning::ToiletBrushController* brush = manager->Brush().Get();
    const bool brushShows = manager->BrushInput() && manager->BrushInput()->ActiveSelf();
    // Tested before the stage logic, so the finger is lifted whichever tool was in use when the
    // game ended.
    if (manager->IsFinishing() || (brush && brush->IsGameFinished())) {
        if (_pressed) fingers.Release(0);
        _pressed = false;
        _stage = Stage::Done;
        return;
    }
    // Does not return, so if the brush's input already shows, the next test moves on to Brush in
    // this same call.
    if (_stage == Stage::Waiting) _stage = Stage::Bottle;
    if (_stage == Stage::Bottle && brushShows) {
        // The bottle is done: its finger goes; the brush needs a new touch.
        if (_pressed) fingers.Release(0);
        _pressed = false;
        _stage = Stage::Brush;
        return;
    }

    if (_stage == Stage::Bottle) {
        // On a screen 540 pixels wide the radius is 270, and each axis of the figure swings up to
        // 216 pixels (0.8 of it) from the centre.
        const float radius = static_cast<float>(engine::Screen::Width()) * 0.5f;
        if (!_pressed) {
            fingers.Press(0, kBottlePress);
            _centre = kBottlePress;
            _pressed = true;
            _phase = 0.0f;
            return;
        }
        // A figure whose two axes run at different speeds, so the squirt crosses the bowl
        // along ever new lines.
        _phase += kSweepRadiansPerFrame;
        // At 0.045 radians per frame the y axis takes about 140 frames per cycle and the x axis
        // about 82. The two line up again only after ten y cycles.
        const engine::Vector2 ratio(std::sin(_phase * 1.7f), std::sin(_phase));
        // The offset is taken from the fixed press point, not from the last position, so rounding
        // does not make the figure drift.
        fingers.Move(0, _centre + ratio * (kSweepRatio * radius));
        return;
    }

    if (!_pressed) {
        _finger = {kBrushStartX, kBrushY};
        fingers.Press(0, _finger);
        _pressed = true;
        ++_brushPresses;
        return;
    }
    // On a 540-pixel screen the limit is 480: from 60 the finger makes 84 slides of 5 pixels, then
    // lifts. The new press on the left comes in a later call.
    if (_finger.x + kSlidePixels > static_cast<float>(engine::Screen::Width()) - kBrushEndMargin) {
        fingers.Release(0);
        _pressed = false;
        return;
    }
    _finger.x += kSlidePixels;
    fingers.Move(0, _finger);
}

}  // namespace game::test
