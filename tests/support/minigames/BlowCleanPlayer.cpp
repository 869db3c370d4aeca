/*
 * Each frame it queues at most one action for finger 0: a press, a lift near the screen's edge, or
 * a move that brings the air closer to the chosen dust. The finger's position is tracked here
 * because each move is built on the last. A new manager clears the state except the press count,
 * which runs on across levels.
 */
#include "tests/support/minigames/BlowCleanPlayer.h"

#include <limits>

#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "minigames/blowclean/BlowCleanMiniGameManager.h"
#include "minigames/blowclean/BlowCleanTools.h"
#include "minigames/blowclean/Dust.h"
#include "minigames/blowclean/DustBlowerMagnet.h"
#include "tests/support/minigames/ToolChase.h"

namespace game::test {

using blowclean::BlowCleanMiniGameManager;
using blowclean::Dust;

namespace {

constexpr float kEdgeMargin = 40.0f;

bool Lying(const Dust* dust) {
    return dust && !dust->IsDisappearing();
}

}  // namespace

void BlowCleanPlayer::BeforeFrame(engine::InputSimulator& fingers) {
    auto* manager = RunningManager<BlowCleanMiniGameManager>();
    if (Follow(_manager, manager)) {
        _framesSeen = 0;
        _dust = {};
        if (_pressed) fingers.Release(0);
        _pressed = false;
    }
    if (!manager || !manager->gameObject().ActiveInHierarchy()) return;
    // With kSettleFrames at 10, the first nine active frames pass without input.
    if (++_framesSeen < kSettleFrames) return;
    if (fingers.NextFreeFrame(0) > engine::Time::FrameCount() + 1) return;
    const engine::Camera* camera = manager->MiniGameCamera().Get();
    const blowclean::DustBlowerMagnet* magnet = manager->Magnet.Get();
    if (!camera || !magnet) return;
    if (!_pressed) {
        fingers.Press(0, _pressAt);
        _finger = _pressAt;
        _pressed = true;
        ++_presses;
        return;
    }
    const float w = static_cast<float>(engine::Screen::Width()),
                h = static_cast<float>(engine::Screen::Height());
    // On a screen 540 pixels wide the finger lifts below x = 40 or above x = 500. The next press
    // is at _pressAt, which must lie inside the margins or the finger would only press and lift.
    if (_finger.x < kEdgeMargin || _finger.x > w - kEdgeMargin || _finger.y < kEdgeMargin ||
        _finger.y > h - kEdgeMargin) {
        fingers.Release(0);
        _pressed = false;
        return;
    }
    // The air's middle, ahead of the nozzle.
    const engine::Vector3 air =
        magnet->transform().Position() + engine::Vector3(0.0f, 0.0f, blowclean::kMagnetReach);
    // The target is kept until it starts to vanish; choosing the nearest afresh each frame could
    // swing the blower between two clumps at similar distances.
    if (!Lying(_dust.Get())) {
        _dust = {};
        float best = std::numeric_limits<float>::max();
        for (const auto& dust : manager->Dusts()) {
            if (!Lying(dust.Get())) continue;
            const float d = (dust->transform().Position() - air).SqrMagnitude();
            if (d < best) best = d, _dust = dust;
        }
    }
    if (!_dust) return;
    if (const auto step = ChaseStep(*camera, air, _dust->transform().Position(), kStepPixels, 0.35f,
                                    1.0f / blowclean::kBlowerStep)) {
        _finger = _finger + *step;
        fingers.Move(0, _finger);
    }
}

}  // namespace game::test
