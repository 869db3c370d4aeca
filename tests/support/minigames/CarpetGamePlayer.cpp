/*
 * Taps the carpet's dust spots in list order, one tap each time the beater is ready, and skips the
 * frame whenever an object it needs is absent. A new manager restarts both the settling wait and
 * the tap count, so Taps() covers the current level only.
 */
#include "tests/support/minigames/CarpetGamePlayer.h"

#include <cstddef>

#include "core/minigame/MiniGameSystemManager.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "minigames/carpetgame/CarpetGame_CarpetBehaviour.h"
#include "minigames/carpetgame/CarpetGame_DustBehaviour.h"
#include "minigames/carpetgame/CarpetGame_Gameplay.h"
#include "minigames/carpetgame/CarpetGame_MinigameManager.h"
#include "minigames/carpetgame/CarpetGame_SopaBehaviour.h"

namespace game::test {

using carpetgame::CarpetGame_MinigameManager;

void CarpetGamePlayer::BeforeFrame(engine::InputSimulator& fingers) {
    auto* manager = RunningManager<CarpetGame_MinigameManager>();
    if (Follow(_manager, manager)) {
        _framesSeen = 0;
        _taps = 0;
    }
    if (!manager || !manager->gameObject().ActiveInHierarchy()) return;
    if (++_framesSeen < kSettleFrames) return;
    if (fingers.NextFreeFrame(0) > engine::Time::FrameCount() + 1) return;
    const auto* gameplay = manager->CurrentGameplay().Get();
    const auto* carpet = gameplay ? gameplay->_carpet.Get() : nullptr;
    const auto* sopa = manager->sopa.Get();
    const engine::Camera* camera = manager->MiniGameCamera().Get();
    if (!carpet || !sopa || !camera || carpet->_dusts.empty()) return;
    // The beater is busy until it has struck; the carpet takes no more taps once it is beaten.
    if (!sopa->HitEnable || carpet->IsGameFinished()) return;

    // The modulo wraps the count round the list: with 12 spots, taps 0 to 11 cover each once and
    // tap 12 returns to spot 0.
    const auto& spot = carpet->_dusts[static_cast<std::size_t>(_taps) % carpet->_dusts.size()];
    const engine::Vector3 screen = camera->WorldToScreenPoint(spot->transform().Position());
    // A point at or behind the camera has no usable screen position; the count stays, so the same
    // spot is tried again.
    if (screen.z <= 0.0f) return;
    fingers.Tap({screen.x, screen.y});
    ++_taps;
}

}  // namespace game::test
