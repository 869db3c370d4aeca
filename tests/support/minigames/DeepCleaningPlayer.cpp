/*
 * Plays two stages with one finger. SteerHose places the finger on the d-pad so that the spray,
 * followed down its slope, lands on the nearest unfoamed stain; SweepVacuum drags the vacuum's
 * head along the rows of a RowSweep. BeforeFrame chooses between them and switches once the hose
 * is put away, lifting the finger so that the second stage begins with its own press. Both share
 * the finger's position and pressed state, and both spend their first call on the press alone.
 */
#include "tests/support/minigames/DeepCleaningPlayer.h"

#include <cmath>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "minigames/deepcleaning/DeepCleaningLevels.h"
#include "minigames/deepcleaning/DeepCleaningMinigameManager.h"
#include "tests/support/minigames/DpadSteer.h"

namespace game::test {

using deepcleaning::DeepCleaningMinigameManager;
using engine::Vector2;
using engine::Vector3;

void DeepCleaningPlayer::BeforeFrame(engine::InputSimulator& fingers) {
    auto* manager = RunningManager<DeepCleaningMinigameManager>();
    if (Follow(_manager, manager)) {
        _framesSeen = 0;
        _sweep.reset();
        _stain = nullptr;
        _vacuumStage = false;
        if (_pressed) fingers.Release(0);
        _pressed = false;
    }
    if (!manager || !manager->gameObject().ActiveInHierarchy()) return;
    if (++_framesSeen < kSettleFrames) return;
    if (fingers.NextFreeFrame(0) > engine::Time::FrameCount() + 1) return;
    const HoseController* hose = manager->Hose().Get();
    if (!hose) return;
    // The switch is one-way until Follow returns true again. Returning here keeps the lift and the
    // next press in separate calls.
    if (!_vacuumStage && hose->IsPutAway()) {
        // The hose's d-pad is off: lift the finger and start over on the vacuum's input.
        _vacuumStage = true;
        if (_pressed) fingers.Release(0);
        _pressed = false;
        return;
    }
    if (_vacuumStage)
        SweepVacuum(fingers, *manager);
    else
        SteerHose(fingers, *manager);
}

void DeepCleaningPlayer::SteerHose(engine::InputSimulator& fingers, DeepCleaningMinigameManager& manager) {
    const HoseController& hose = *manager.Hose();
    const HoseInputManager* input = manager.CurrentLevel()._hoseInput
                                        ? manager.CurrentLevel()._hoseInput->GetComponent<HoseInputManager>()
                                        : nullptr;
    const engine::Transform* level = hose.transform().Parent();
    const engine::Transform* stains = level ? level->Find(deepcleaning::kStainsName) : nullptr;
    if (!input || !stains) return;
    if (!_pressed) {
        fingers.Press(0, _pressAt);
        _finger = _pressAt;
        _pressed = true;
        return;
    }
    // Where the spray lands now: along the aim from the nozzle down to the fabric.
    const Vector3 nozzle = hose.transform().Position();
    const Vector3 aim = hose.transform().Forward();
    // Needs an aim that points down and forward. An aim of (0, -0.6, 0.8) gives 0.75, so a nozzle
    // 1.5 above the fabric sprays 2 units ahead of itself in z.
    const float slope = -aim.y / aim.z;  // height lost per unit of depth
    const Vector3 landing{nozzle.x, deepcleaning::kFabricTop,
                          nozzle.z + (nozzle.y - deepcleaning::kFabricTop) / slope};
    const engine::Transform* next = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (int i = 0; i < stains->ChildCount(); ++i) {
        const engine::Transform* stain = stains->GetChild(i);
        const engine::Transform* foam = stain->GetChild(0);
        // An active foam child marks a stain as done, so the search takes only stains whose foam
        // is still off.
        if (!foam || foam->gameObject().ActiveSelf()) continue;
        const float d = (stain->Position() - landing).SqrMagnitude();
        if (d < nearest) nearest = d, next = stain;
    }
    if (!next) return;  // every stain foamed: wait for the switch
    // Counts changes of target, not distinct stains: one that is left and aimed at again counts
    // twice.
    if (next != _stain) {
        _stain = next;
        ++_stainsAimed;
    }
    // The nozzle height whose aim lands on the stain, and the d-pad ratio of that place.
    const Vector3 spot = next->Position();
    // The landing sum turned round: with slope 0.75, a stain 1.2 ahead in z needs the nozzle 0.9
    // above the fabric. The height is then ranged by MaxZ in the d-pad step.
    const float height = deepcleaning::kFabricTop + (spot.z - nozzle.z) * slope;
    _finger = DpadFingerStep(_finger, {spot.x, height}, {-hose.MaxX, hose.MaxX, -hose.MaxZ, hose.MaxZ},
                             input->Dpad().Center(), input->Dpad().Radius(), kDpadStepPixels);
    fingers.Move(0, _finger);
}

void DeepCleaningPlayer::SweepVacuum(engine::InputSimulator& fingers, DeepCleaningMinigameManager& manager) {
    const deepcleaning::VacuumController* vacuum = manager.Vacuum().Get();
    const engine::Camera* camera = manager.MiniGameCamera().Get();
    // Until the vacuum is active the finger stays up, as the switch left it.
    if (!vacuum || !vacuum->CharacterModel || !camera || !vacuum->gameObject().ActiveInHierarchy()) return;
    if (!_pressed) {
        fingers.Press(0, _pressAt);
        _finger = _pressAt;
        _pressed = true;
        return;
    }
    using namespace deepcleaning;
    // Built once per run because it holds the progress over the rows. The area stays 0.3 inside
    // each edge, so a fabric 4 wide is swept from -1.7 to 1.7.
    if (!_sweep)
        _sweep.emplace(-kFabricWidth * 0.5f + 0.3f, kFabricWidth * 0.5f - 0.3f,
                       kFabricCentreZ - kFabricDepth * 0.5f + 0.3f,
                       kFabricCentreZ + kFabricDepth * 0.5f - 0.3f, kFabricTop, 0.5f);
    const Vector3 head = vacuum->CharacterModel->transform().Position();
    const Vector3& goal = _sweep->Goal(head);
    // The head is given the goal's height, so only the gap across the fabric counts. With no step
    // returned, the finger rests where it is.
    if (const auto step = ChaseStep(*camera, {head.x, goal.y, head.z}, goal, kVacuumStepPixels, 0.5f)) {
        _finger = _finger + *step;
        fingers.Move(0, _finger);
    }
}

}  // namespace game::test
