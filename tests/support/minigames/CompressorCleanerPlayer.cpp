/*
 * Works as a feedback loop on the air stream: each call recounts the dirt, extends the stream to
 * the depth of every uncleaned piece, picks the piece it passes closest to and drags the finger by
 * part of what is missing. Nothing about the target is kept between calls, so it can change at any
 * frame; only the finger's position and pressed state carry over, since each drag starts from the
 * last one.
 */
#include "tests/support/minigames/CompressorCleanerPlayer.h"

#include <limits>

#include "core/minigame/MiniGameSystemManager.h"
#include "engine/time/Time.h"
#include "minigames/compressorcleaner/CompressorCleanerController.h"
#include "minigames/compressorcleaner/CompressorCleanerLevel.h"
#include "minigames/compressorcleaner/CompressorCleanerLevels.h"
#include "minigames/compressorcleaner/CompressorCleanerMiniGameManager.h"
#include "minigames/compressorcleaner/ParticleTrigger.h"
#include "minigames/compressorcleaner/ToolController.h"

namespace game::test {

using compressorcleaner::CompressorCleanerMiniGameManager;

void CompressorCleanerPlayer::BeforeFrame(engine::InputSimulator& fingers) {
    auto* manager = RunningManager<CompressorCleanerMiniGameManager>();
    if (Follow(_manager, manager)) {
        if (_pressed) fingers.Release(0);
        _pressed = false;
    }
    if (!manager || !manager->gameObject().ActiveInHierarchy()) return;
    if (fingers.NextFreeFrame(0) > engine::Time::FrameCount() + 1) return;
    const auto* controller = manager->_controller.Get();
    const auto* level = controller ? controller->CurrentLevel().Get() : nullptr;
    const auto* nozzle = level ? level->ToolController().Get() : nullptr;
    if (!nozzle) return;
    _dirtLeft = 0;
    for (const auto& pieceRef : level->ParticleList())
        _dirtLeft += pieceRef && !pieceRef->IsCleaned() ? 1 : 0;
    // Without control there is no press or drag. A finger already down stays down while dirt is
    // left and is lifted only at zero.
    if (!nozzle->IsControlled()) {
        if (_pressed && _dirtLeft == 0) fingers.Release(0), _pressed = false;
        return;
    }

    // The nearest bunny still on the object to where the stream meets it now.
    const engine::Transform* stream =
        nozzle->CharacterModel->Find(std::string("Swivel/") + compressorcleaner::kStreamName);
    if (!stream) return;
    const compressorcleaner::ParticleTrigger* target = nullptr;
    engine::Vector3 aim;
    float best = std::numeric_limits<float>::max();
    for (const auto& pieceRef : level->ParticleList()) {
        const auto* piece = pieceRef.Get();
        if (!piece || piece->IsCleaned()) continue;
        const engine::Vector3 at = piece->transform().Position();
        const engine::Vector3 forward = stream->Forward();
        // Distance along the stream to the piece's depth: from z -2 to z 0 with forward.z 0.5 it
        // is 4. A stream that is nearly parallel to that plane or points away gets 0, which avoids
        // dividing by almost nothing and uses the nozzle end itself as the hit.
        const float t = forward.z > 1e-3f ? (at.z - stream->Position().z) / forward.z : 0.0f;
        const engine::Vector3 hit = stream->Position() + forward * t;
        const float d = (at - hit).SqrMagnitude();
        if (d < best) best = d, target = piece, aim = hit;
    }
    if (!target) {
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
    // Where the stream will meet the object once the nozzle has caught up with the finger.
    const engine::Vector3 lag = nozzle->TargetPosWithoutLerp->Position() - nozzle->CharacterModel->Position();
    // The lag is movement already asked for but not yet made. With the piece at x 1.0, the hit at
    // 0.4 and a lag of 0.5, only 0.1 is missing; ignoring the lag would drag for 0.6 and
    // overshoot.
    const engine::Vector3 gap = target->transform().Position() - (aim + lag);
    // Dividing by the step size gives pixels, and the half closes the gap gradually: 0.1 at a step
    // size of 0.01 becomes 5 pixels.
    engine::Vector2 step(gap.x / nozzle->_stepSize * 0.5f, gap.y / nozzle->_stepSize * 0.5f);
    if (step.Magnitude() < 1.5f) return;  // on target: hold still and blow
    if (step.Magnitude() > kMaxStepPixels) step = step.Normalized() * kMaxStepPixels;
    if (step.Magnitude() < 1.0f) step = step.Normalized();
    _finger = _finger + step;
    fingers.Move(0, _finger);
}

}  // namespace game::test
