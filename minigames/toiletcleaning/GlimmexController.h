#pragma once
// The toilet's cleaner bottle: the player steers it over the bowl with the hose d-pad
// (HoseInputManager) and, while a finger is down, it squirts cleaner that paints the bowl. Its
// change counter (Counter) counts the bowl's texels unlike a bowl wholly under cleaner, so it
// falls as the cleaner covers the bowl; the stage is done once it has fallen far enough.
//
// - Start: subscribes to the d-pad's OnDrag, OnSelected and OnRelease; the target and
//   FinishGamePosition are the bottle's world position.
// - Drag with ratio r (ignored once finished): target world x = MaxX * r.x, world z = MaxZ * r.y
//   (absolute: a zero ratio aims at x 0, z 0); the height stays.
// - Press: heavy impact; the squirt emits 100 per second and its painter shows; the finger counts
//   as down (a press after the stage ended only gives the impact).
// - Release (ignored once finished): medium impact; squirt emission 0, painter hidden; the finger
//   counts as up; when a release may end the stage (below) the stage is finished and JobDone is
//   raised.
// - Every frame until finished:
//   1. HitCount = the counter's count (0 without a counter or before it has counted);
//   2. the buzz timer runs (also with no finger down); at 0.45 s with the finger down it restarts
//      and a Failure haptic plays, so the first buzz of a touch can come at once;
//   3. a count not 0 and at most PaintBias (225000) lets the next release end the stage;
//   4. a count from 1 to DoneCount (200000) ends the stage at once: JobDone;
//   5. unless the stage ended just now, one damped step (0.075 s) toward the target.
//   A count of 0 (the counter has not counted) never ends the stage and never arms the release.
// - Finishing the stage, by either path, also stops the squirt (emission 0, painter hidden): the
//   bottle's input is hidden at the switch, so a finger still down would never send the release
//   that stops it, and the cleaner would go on painting over the brush's work.
// - JobDone is raised once: the finished flag stops the frame steps and the release handler.
// - Outro(): the bottle's world position tweens to (10, y, z) in 0.5 s (off to the right).
// - DisableAnimator(): disables the animator on the bottle's object, if any.
//
// The thresholds are texel counts of a 512 x 512 bowl texture; a scene with another texture sets
// DoneCount and PaintBias scaled to its texel count.
//
// Editor-set: Counter, SetInputManager, SetSquirt (the particle system), SetSquirtPainter, MaxX,
// MaxZ, DoneCount, PaintBias. A missing field is skipped.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/particles/ParticleSystem.h"
#include "minigames/shared/hose/HoseInputManager.h"
#include "minigames/shared/motion/DampedApproach.h"

namespace game::toiletcleaning {

class GlimmexController final : public engine::Component {
public:
    static constexpr float kSmoothDampTime = 0.075f;
    static constexpr float kSquirtRate = 100.0f;
    static constexpr float kBuzzSeconds = 0.45f;
    static constexpr int kDoneCount = 200000;
    static constexpr int kPaintBias = 225000;
    static constexpr float kOutroX = 10.0f;
    static constexpr float kOutroSeconds = 0.5f;

    struct JobDoneManager {
        float HitCount = 0.0f;
        float PaintBias = static_cast<float>(kPaintBias);
        bool IsFinished() const { return HitCount <= PaintBias; }
    };

    engine::Ref<engine::ChangeCounter> Counter;
    float MaxX = 1.0f;
    float MaxZ = 1.0f;
    int DoneCount = kDoneCount;
    int PaintBias = kPaintBias;
    engine::Vector3 FinishGamePosition;
    engine::Event<> JobDone;

    void SetInputManager(HoseInputManager& input) { _inputManager = engine::Ref<HoseInputManager>(input); }
    void SetSquirt(engine::ParticleSystem& squirt) { _glimmexParticle = engine::Ref<engine::ParticleSystem>(squirt); }
    void SetSquirtPainter(engine::GameObject& painter) { _squirtPainter = engine::Ref<engine::GameObject>(painter); }

    void Outro();
    void DisableAnimator();

    const JobDoneManager& JobDoneState() const { return _jobDoneManager; }
    const engine::Vector3& TargetMovementPosition() const { return _targetMovementPosition; }
    bool IsStageFinished() const { return _isStageFinished; }
    bool IsDone() const { return _isDone; }
    bool IsReleasedFinger() const { return _isReleasedFinger; }
    bool IsSquirting() const { return _discontinuousPlaying; }
    const engine::Ref<engine::ParticleSystem>& Squirt() const { return _glimmexParticle; }
    const engine::Ref<engine::GameObject>& SquirtPainter() const { return _squirtPainter; }

protected:
    void Start() override;
    void Update() override;

private:
    void OnDrag(const engine::Vector3& ratio);
    void OnSelected();
    void OnRelease();
    void SetSquirting(bool on);
    void FinishStage();
    int Count() const;

    engine::Ref<HoseInputManager> _inputManager;
    engine::Ref<engine::ParticleSystem> _glimmexParticle;
    engine::Ref<engine::GameObject> _squirtPainter;
    engine::Vector3 _targetMovementPosition;
    DampedApproach _approach{kSmoothDampTime};
    JobDoneManager _jobDoneManager;
    float _elapsed = 0.0f;
    bool _isStageFinished = false;
    bool _isDone = false;
    bool _isReleasedFinger = false;
    bool _discontinuousPlaying = false;
};

}  // namespace game::toiletcleaning
