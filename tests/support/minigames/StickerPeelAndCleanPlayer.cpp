/*
 * Plays one mode at a time: while the level's cloth is inactive it holds stickers one after
 * another, and once the cloth is active it drags the cloth through a list of sweep points. Both
 * modes use finger 0 and book gestures with the input simulator, then set _busyUntil so that no
 * new decision is made before those gestures have run. Each choice is made from the current state
 * of the game, so a stroke that falls short is made up by the next one.
 */
#include "tests/support/minigames/StickerPeelAndCleanPlayer.h"

#include <algorithm>
#include <cmath>

#include "core/minigame/MiniGameSystemManager.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "minigames/stickerpeelandclean/PeelAndCleanLevelManager.h"
#include "minigames/stickerpeelandclean/PeelAndCleanMinigameManager.h"
#include "minigames/stickerpeelandclean/PeelAndCleanStickerBehaviour.h"
#include "minigames/stickerpeelandclean/cloth/PeelAndCleanClothController.h"
#include "tests/support/game/GameTestWorld.h"

namespace game::test {

using engine::Vector2;
using engine::Vector3;
using stickerpeelandclean::PeelAndCleanClothController;
using stickerpeelandclean::PeelAndCleanLevelManager;
using stickerpeelandclean::PeelAndCleanMinigameManager;
using stickerpeelandclean::PeelAndCleanStickerBehaviour;

namespace {

constexpr float kPixelsPerFrame = 22.0f;  // a brisk wipe
constexpr float kRowStep = 0.3f;          // world units between sweep rows
// Strokes stay in the middle of the screen, clear of the heads-up panel at the top.
constexpr float kMaxStrokeX = 400.0f;
constexpr float kMaxStrokeY = 520.0f;

// The stuck sticker nearest the bottom of the screen (nearest the thumb), with its screen point.
PeelAndCleanStickerBehaviour* NearestStuckSticker(const PeelAndCleanLevelManager& level,
                                                  const engine::Camera& camera, Vector3& screen) {
    // On a null return the caller's screen point is left unwritten, so it may be read only when a
    // sticker comes back.
    PeelAndCleanStickerBehaviour* nearest = nullptr;
    for (const auto& ref : level.Stickers) {
        PeelAndCleanStickerBehaviour* sticker = ref.Get();
        if (!sticker || !sticker->IsInteractable) continue;
        const Vector3 point = camera.WorldToScreenPoint(sticker->transform().Position());
        // The screen point doubles as the best found so far. It is read only once nearest is set,
        // so its starting value does not matter, and on equal heights the earlier sticker in the
        // list wins.
        if (nearest && point.y >= screen.y) continue;
        nearest = sticker;
        screen = point;
    }
    return nearest;
}

}  // namespace

void StickerPeelAndCleanPlayer::BeforeFrame(engine::InputSimulator& fingers) {
    auto* game = RunningManager<PeelAndCleanMinigameManager>();
    if (!game || game->IsFinished()) return;
    if (engine::Time::FrameCount() < _busyUntil) return;
    const PeelAndCleanLevelManager* level = game->CurrentLevel().Get();
    if (!level) return;
    const PeelAndCleanClothController* cloth = level->ClothController.Get();
    if (cloth && cloth->gameObject().ActiveInHierarchy())
        Wipe(fingers, *game);
    else
        PeelNext(fingers, *game);
}

// Works as a two-step cycle over several calls: with no sticker held it presses on one and
// remembers it, and later calls wait for that sticker and then lift the finger.
void StickerPeelAndCleanPlayer::PeelNext(engine::InputSimulator& fingers, PeelAndCleanMinigameManager& game) {
    const PeelAndCleanLevelManager& level = *game.CurrentLevel();
    // A held reference that reads as null counts as peeled too, so the finger lifts instead of
    // waiting for a sticker that is gone.
    if (_holding) {
        // Hold until the sticker under the finger has come off.
        if (_held && _held->IsInteractable) return;
        fingers.Release(0);
        _holding = false;
        // The next sticker is not looked for until the release has had its frame, which keeps the
        // release and the next press apart.
        _busyUntil = fingers.NextFreeFrame(0);
        return;
    }
    const engine::Camera* camera = game.MiniGameCamera().Get();
    if (!camera) return;
    Vector3 screen;
    PeelAndCleanStickerBehaviour* sticker = NearestStuckSticker(level, *camera, screen);
    if (!sticker) return;  // the intro still plays, or every sticker is off
    fingers.Press(0, Vector2(screen.x, screen.y));
    _holding = true;
    _held = engine::Ref<PeelAndCleanStickerBehaviour>(sticker);
    ++_stickersHeld;
    _busyUntil = fingers.NextFreeFrame(0);
}

// Makes at most one stroke per call, measured from where the cloth is now to the current sweep
// point.
void StickerPeelAndCleanPlayer::Wipe(engine::InputSimulator& fingers, PeelAndCleanMinigameManager& game) {
    const PeelAndCleanClothController& cloth = *game.CurrentLevel()->ClothController;
    if (cloth.IsFinished()) return;
    if (_sweep.empty()) {
        // Builds the rows once, from MaxY down to MinY, which are z bounds here, turning direction
        // on each row. With MaxY 0.6 and MinY 0 the rows lie at 0.6, 0.3 and 0, giving six points;
        // the 1e-4 slack keeps the last row when repeated subtraction lands slightly below MinY.
        bool right = true;
        for (float z = cloth.MaxY; z >= cloth.MinY - 1e-4f; z -= kRowStep, right = !right) {
            _sweep.push_back({right ? cloth.MinX : cloth.MaxX, 0.0f, z});
            _sweep.push_back({right ? cloth.MaxX : cloth.MinX, 0.0f, z});
        }
    }
    if (_nextPoint >= _sweep.size()) _nextPoint = 0;  // some dirt is left: sweep again
    const Vector3 at = cloth.transform().Position();
    const Vector3 to = _sweep[_nextPoint];
    // Within 0.05 units the point counts as reached. No gesture is booked in that case, so the
    // next frame can already aim at the following point.
    if (std::hypot(at.x - to.x, at.z - to.z) < 0.05f) {
        ++_nextPoint;
        return;
    }
    // Away from the box's edges a drag event moves the cloth step x pixels x frame time x smooth.
    const float pixelsPerUnit =
        1.0f / (cloth.StepSize() * static_cast<float>(GameTestWorld::kFrame) * cloth.Smooth());
    // Screen y drives world z. At 100 pixels per unit, a gap of 5 units to the right asks for 500
    // pixels and is cut to 400 below; _nextPoint has not moved on, so a later stroke covers the
    // rest.
    Vector2 pixels((to.x - at.x) * pixelsPerUnit, (to.z - at.z) * pixelsPerUnit);
    pixels.x = engine::Mathf::Clamp(pixels.x, -kMaxStrokeX, kMaxStrokeX);
    pixels.y = engine::Mathf::Clamp(pixels.y, -kMaxStrokeY, kMaxStrokeY);
    // Starts on the side opposite to the motion so that the longest stroke still fits: rightward
    // runs from 70 to at most 470, leftward from 470 down to 70, upward from 140 to 660 and
    // downward from 660 to 140.
    const Vector2 from(pixels.x >= 0 ? 70.0f : 470.0f, pixels.y >= 0 ? 140.0f : 660.0f);
    // A full 400-pixel sideways stroke takes 19 frames (400 / 22 rounded up); very short ones
    // still get two.
    const int frames = std::max(2, static_cast<int>(std::ceil(pixels.Magnitude() / kPixelsPerFrame)));
    fingers.Drag(0, from, from + pixels, frames);
    ++_strokes;
    // Waits one frame beyond the finger's next free one before the cloth's position is read for
    // another stroke.
    _busyUntil = fingers.NextFreeFrame(0) + 1;
}

}  // namespace game::test
