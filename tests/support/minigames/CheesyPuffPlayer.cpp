/*
 * Plays a level in two phases with one finger: Collect steers the collector's mouth to one loose
 * puff after another, then Sweep drives the vacuum over the table in rows. BeforeFrame picks the
 * phase from the manager on each frame, and both phases send their input through PressOrDrag,
 * which keeps the finger's state. A new manager resets the waits, the target and the finger.
 */
#include "tests/support/minigames/CheesyPuffPlayer.h"

#include <algorithm>
#include <limits>

#include "core/minigame/MiniGameSystemManager.h"
#include "engine/time/Time.h"
#include "minigames/cheesypuff/CheesePuffCollectorController.h"
#include "minigames/cheesypuff/CheesePuffMinigameManager.h"
#include "minigames/cheesypuff/CheeseVacuumController.h"
#include "minigames/cheesypuff/CheesyPuffScene.h"
#include "minigames/shared/suction/SuctionTrigger.h"
#include "tests/support/minigames/ToolChase.h"

namespace game::test {

using cheesypuff::CheesePuffMinigameManager;

namespace {

constexpr float kRowSpacing = 0.24f;

// The layer tells a puff still lying free from one already being drawn in, which can be active but
// must no longer be chased or counted.
bool Loose(const engine::GameObject* puff) {
    return puff && puff->ActiveInHierarchy() && puff->Layer() == SuctionTrigger::kLooseItemLayer;
}

}  // namespace

void CheesyPuffPlayer::PressOrDrag(engine::InputSimulator& fingers, const engine::Vector2& step) {
    // The first call after a lift only puts the finger down and drops `step`; nothing is lost,
    // since the caller works out a new step from the tool's position on the next frame.
    if (!_pressed) {
        fingers.Press(0, _pressAt);
        _finger = _pressAt;
        _pressed = true;
        return;
    }
    _finger = _finger + step;
    fingers.Move(0, _finger);
}

void CheesyPuffPlayer::BeforeFrame(engine::InputSimulator& fingers) {
    auto* manager = RunningManager<CheesePuffMinigameManager>();
    if (Follow(_manager, manager)) {
        _framesSeen = _vacuumFrames = 0;
        _puff = {};
        _sweeping = false;
        if (_pressed) fingers.Release(0);
        _pressed = false;
    }
    if (!manager || !manager->gameObject().ActiveInHierarchy()) return;
    if (++_framesSeen < kSettleFrames) return;
    if (fingers.NextFreeFrame(0) > engine::Time::FrameCount() + 1) return;
    if (manager->InVacuumPhase())
        Sweep(fingers, *manager);
    else
        Collect(fingers, *manager);
}

void CheesyPuffPlayer::Collect(engine::InputSimulator& fingers, CheesePuffMinigameManager& manager) {
    const auto* collector = manager.CollectorObjects.Controller.Get();
    const engine::Camera* camera = manager.MiniGameCamera().Get();
    if (!collector || !camera || !collector->CharacterModel) return;
    _puffsLeft = static_cast<int>(std::count_if(manager.CheesePuffs.begin(), manager.CheesePuffs.end(),
                                                [](const auto& p) { return Loose(p.Get()); }));
    if (_puffsLeft == 0) return;  // the last ones are in flight; the phase changes shortly
    const engine::Vector3 mouth = collector->Collector()->transform().Position();
    // The nearest puff is looked for only when the current one is no longer loose, so the
    // collector does not waver between two at similar distances.
    if (!Loose(_puff.Get())) {
        float best = std::numeric_limits<float>::max();
        _puff = {};
        for (const auto& puffRef : manager.CheesePuffs) {
            if (!Loose(puffRef.Get())) continue;
            const float d = (puffRef->transform().Position() - mouth).SqrMagnitude();
            if (d < best) best = d, _puff = puffRef;
        }
    }
    if (!_puff) return;
    if (const auto step = ChaseStep(*camera, mouth, _puff->transform().Position(), kCollectStepPixels))
        PressOrDrag(fingers, *step);
}

void CheesyPuffPlayer::Sweep(engine::InputSimulator& fingers, CheesePuffMinigameManager& manager) {
    if (!_sweeping) {
        // The collector's finger lifts; the vacuum comes in, then a new press drives it.
        if (_pressed) fingers.Release(0);
        _pressed = false;
        // Counts frames spent in the vacuum phase before the sweep: the call that brings the count
        // to kVacuumEntranceFrames is the first to go on.
        if (++_vacuumFrames < kVacuumEntranceFrames) return;
        _sweeping = true;
        using namespace cheesypuff;
        // Half the table less an inset, so the head's goals stay off the rim: a table 2 units wide
        // would be swept from x = -0.7 to 0.7.
        const float hx = kTableWidth * 0.5f - 0.3f, hz = kTableDepth * 0.5f - 0.22f;
        // emplace replaces the sweep of an earlier level, so clearing _sweeping is enough to start
        // over.
        _sweep.emplace(-hx, hx, kTableCentreZ - hz, kTableCentreZ + hz, kTableTop, kRowSpacing);
    }
    const auto* vacuum = manager.VacuumObjects.Controller.Get();
    const engine::Camera* camera = manager.MiniGameCamera().Get();
    if (!vacuum || !camera || !vacuum->CharacterModel || !_sweep) return;
    const engine::Vector3 head = vacuum->CharacterModel->transform().Position();
    const engine::Vector3 goal = _sweep->Goal(head);
    // The head is given the goal's height, so the step depends on the distance across the table
    // and not on how high the head rides above it.
    if (const auto step = ChaseStep(*camera, {head.x, goal.y, head.z}, goal, kSweepStepPixels, 0.5f))
        PressOrDrag(fingers, *step);
}

}  // namespace game::test
