/*
 * Rubs the slime over the keys and then holds it still, with _peeling marking which half is
 * running. One press serves all the rubbing; once the slime covers the keys, the finger is lifted
 * on one call and pressed again at the start point on a later one, after which no moves are sent.
 */
#include "tests/support/minigames/KeyboardCleaningPlayer.h"

#include "core/minigame/MiniGameSystemManager.h"
#include "engine/time/Time.h"
#include "minigames/keyboardcleaning/KC_Gameplay.h"
#include "minigames/keyboardcleaning/KC_LevelBehaviour.h"
#include "minigames/keyboardcleaning/KC_MinigameManager.h"
#include "minigames/keyboardcleaning/KC_SlimeBehaviour.h"

namespace game::test {

using keyboardcleaning::KC_MinigameManager;

void KeyboardCleaningPlayer::BeforeFrame(engine::InputSimulator& fingers) {
    auto* manager = RunningManager<KC_MinigameManager>();
    if (Follow(_manager, manager)) {
        _framesSeen = 0;
        _rubFrame = 0;
        _peeling = false;
        if (_pressed) fingers.Release(0);
        _pressed = false;
    }
    if (!manager || !manager->gameObject().ActiveInHierarchy()) return;
    if (++_framesSeen < kSettleFrames) return;
    // Returning here leaves _rubFrame alone, so a skipped frame does not shorten a stroke.
    if (fingers.NextFreeFrame(0) > engine::Time::FrameCount() + 1) return;
    const auto* gameplay = manager->_gamePlay.Get();
    const auto* level = gameplay ? gameplay->CurrentLevel().Get() : nullptr;
    const auto* slime = level ? level->_slime.Get() : nullptr;
    if (!slime) return;

    // What the player sees: the blob still there, or the sheet over the keys.
    const bool covered = !slime->_blendReadySlime->gameObject().ActiveSelf();
    if (covered && !_peeling) {
        if (_pressed) fingers.Release(0);
        _pressed = false;
        _peeling = true;
        return;
    }
    if (!_pressed) {
        fingers.Press(0, _pressAt);
        _finger = _pressAt;
        _pressed = true;
        return;
    }
    if (_peeling) return;  // hold still until it comes off

    // Four rubs, each out and back: right, left, up, down.
    static const engine::Vector2 kDirections[4] = {{1.0f, 0.0f}, {-1.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, -1.0f}};
    // Two strokes share a direction, the second reversed: at _rubFrame 30 the stroke is 1, entry 0
    // negated, so left; 48 starts stroke 2, entry 1, going out to the left. A full stroke covers
    // 24 * 6 = 144 pixels, and the pattern repeats after 192 moves.
    const int stroke = _rubFrame / kStrokeFrames;
    const engine::Vector2 direction = kDirections[(stroke / 2) % 4] * (stroke % 2 == 0 ? 1.0f : -1.0f);
    ++_rubFrame;
    _finger = _finger + direction * kStepPixels;
    fingers.Move(0, _finger);
}

}  // namespace game::test
