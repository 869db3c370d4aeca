/*
 * Steers the stick of the running stage over the dirt, one finger move per call. SteeringStick
 * finds the stick, NearestPiece chooses the piece to go for, and BeforeFrame turns that piece's
 * place into a finger step on the d-pad. The choice is made again on each call, so a piece that
 * has been taken drops out by itself.
 */
#include "tests/support/minigames/PhoneCleaningPlayer.h"

#include <limits>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "minigames/phonecleaning/CP_DirtPiece.h"
#include "minigames/phonecleaning/CP_Gameplay.h"
#include "minigames/phonecleaning/CP_InputManager.h"
#include "minigames/phonecleaning/CP_MinigameManager.h"
#include "minigames/phonecleaning/CP_StageBehaviour.h"
#include "minigames/phonecleaning/CP_StickController.h"
#include "tests/support/minigames/DpadSteer.h"

namespace game::test {

using engine::Vector2;
using engine::Vector3;
using namespace phonecleaning;

namespace {

// The stick of the stage running now, while it steers.
const CP_StickController* SteeringStick(const CP_MinigameManager& manager, const CP_StageBehaviour*& stage) {
    const CP_Gameplay* play = manager.CurrentGameplay().Get();
    if (!play) return nullptr;
    // The index runs one ahead of the list: 1 means Stages()[0], while 0 gives -1 and so null.
    const int running = play->CurrentStageIndex() - 1;
    if (running < 0 || running >= static_cast<int>(play->Stages().size())) return nullptr;
    // `stage` is set before the stick is tested, so it can be filled in even when null is
    // returned; go by the returned stick.
    stage = play->Stages()[static_cast<std::size_t>(running)].Get();
    const CP_StickController* stick = stage ? stage->Stick().Get() : nullptr;
    return stick && !stick->IsGameFinished() && stick->Container() ? stick : nullptr;
}

// The piece still lying on the phone nearest to `at` (on the desk's plane), or null.
const CP_DirtPiece* NearestPiece(const CP_StageBehaviour& stage, const Vector3& at) {
    const CP_DirtPiece* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const CP_DirtPiece* piece : stage.gameObject().GetComponentsInChildren<CP_DirtPiece>()) {
        const auto* collider = piece->gameObject().GetComponent<engine::Collider>();
        if (!collider || !collider->Enabled()) continue;  // taken by the stick
        Vector3 d = piece->transform().Position() - at;
        // Height is dropped, so a raised piece is not counted as farther away.
        d.y = 0.0f;
        if (d.SqrMagnitude() < bestDistance) bestDistance = d.SqrMagnitude(), best = piece;
    }
    return best;
}

}  // namespace

void PhoneCleaningPlayer::BeforeFrame(engine::InputSimulator& fingers) {
    CP_MinigameManager* manager = RunningManager<CP_MinigameManager>();
    if (Follow(_manager, manager)) {
        _framesSeen = 0;
        if (_pressed) fingers.Release(0);
        _pressed = false;
    }
    if (!manager || !manager->gameObject().ActiveInHierarchy()) return;
    if (++_framesSeen < kSettleFrames) return;
    // Waits while finger 0 still has gestures queued past the next frame, so each step is planned
    // from a recent view.
    if (fingers.NextFreeFrame(0) > engine::Time::FrameCount() + 1) return;

    const CP_StageBehaviour* stage = nullptr;
    const CP_StickController* stick = SteeringStick(*manager, stage);
    const CP_InputManager* input = manager->InputManager().Get();
    const CP_DirtPiece* piece = stick ? NearestPiece(*stage, stick->Container()->Position()) : nullptr;
    if (!piece || !input) {
        // The next press starts again from _pressAt, not from where the finger was lifted.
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
    // Counts changes of target, not distinct pieces: going A, B, A adds three.
    if (piece != _target) {
        _target = piece;
        ++_targets;
    }
    // The body goes over the piece: local x across the phone, local -z along it.
    const engine::Transform& body = *stick->Container();
    // The stick's clamp limits are compared with a position in the body's parent space, so the
    // piece is brought into that space first; without a parent, world space is the same.
    const Vector3 aim = body.Parent() ? body.Parent()->InverseTransformPoint(piece->transform().Position())
                                      : piece->transform().Position();
    // The sign of z is flipped to match the d-pad's y: a piece at local z -0.3 is aimed at with y
    // 0.3. The result is kept as the start of the next step.
    _finger = DpadFingerStep(_finger, Vector2(aim.x, -aim.z),
                             DpadBox{stick->MinClampX(), stick->MaxClampX(), stick->MinClampY(), stick->MaxClampY()},
                             input->Dpad().Center(), input->Dpad().Radius(), kMaxStepPixels);
    fingers.Move(0, _finger);
}

}  // namespace game::test
