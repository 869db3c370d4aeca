#pragma once
// One dirt piece of the compressor-cleaner mini-game: hit by the air stream, it loses one health
// point at most every _processTime seconds; at zero it shrinks away, shows its clean effect and
// reports itself cleaned, once.
//
// - OnEnable: the start health and scale are kept, the scale step of a hit is 0.8 x _processTime,
//   the bonus animator (if any) is held at speed 0.
// - LowerTheHealth (each physics step the stream hits the piece): a hit is processed unless one
//   is being processed: health - 1; the model's scale tweens to its share of the start scale
//   (start scale x (health + 1) / (start health + 2)), or to zero on the last point, when the
//   clean effect shows; the burst restarts; a heavy haptic; _processTime later (a task) the next
//   hit may come while the health is not below zero. Then, with no health left: the first time it
//   reports CompressorCleanerController::OnParticleCleaned; without a bonus animator its collider
//   is disabled (the stream passes through), with one the animator runs at _bonusAnimatorSpeed.
// - Every frame a running bonus animation slows by _negativeTime down to 0, so it plays while the
//   stream stays on the cleaned piece.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace game::compressorcleaner {

class ParticleTrigger final : public engine::Component {
public:
    // Editor-set.
    int _health = 10;
    float _processTime = 0.4f;
    engine::Ref<engine::Transform> _particleModel;
    engine::Ref<engine::GameObject> _particleSystem;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::GameObject> _cleanParticle;
    engine::Ref<engine::Animator> _bonusAnimator;
    float _bonusAnimatorSpeed = 1.0f;
    float _negativeTime = 0.05f;

    void LowerTheHealth();

    int Health() const { return _health; }
    bool IsProcessed() const { return _isProcessed; }
    bool IsCleaned() const { return _finished; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void ProcessHit();

    bool _isProcessed = false;
    int _startHealth = 0;
    engine::Vector3 _startScale;
    float _scaleProcessTime = 0.0f;
    float _currentBonusAnimatorSpeed = 0.0f;
    bool _finished = false;
};

}  // namespace game::compressorcleaner
