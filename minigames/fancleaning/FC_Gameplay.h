#pragma once
// The fan mini-game's end sequence.
//
// - InitializeGamePlay (from the manager's before-activation hook): the "room is clean" effect
//   is hidden, the finished mark cleared, and the fan initialised (clouds drifting, motor wired).
// - FinishGame, once per run (a finished mark ignores every later call, such as a second big
//   cloud arriving): +50 (SmallFeedback) on the running manager, the clean effect shown 1 s
//   later and FinishMiniGame(true) 1.75 s after the call (delayed calls on this object, game
//   time).
//
// Editor-set: SetFan, SetCleanParticle.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game::fancleaning {

class FC_FanBehaviour;

class FC_Gameplay final : public engine::Component {
public:
    static constexpr int kFinishScore = 50;
    static constexpr float kCleanParticleDelay = 1.0f;
    static constexpr float kFinishDelay = 1.75f;

    void InitializeGamePlay();
    void FinishGame();

    bool IsFinished() const { return _isFinished; }
    const engine::Ref<FC_FanBehaviour>& Fan() const { return _fan; }
    const engine::Ref<engine::GameObject>& CleanParticle() const { return _cleanParticle; }

    void SetFan(engine::Ref<FC_FanBehaviour> fan) { _fan = std::move(fan); }
    void SetCleanParticle(engine::Ref<engine::GameObject> effect) { _cleanParticle = std::move(effect); }

private:
    engine::Ref<FC_FanBehaviour> _fan;
    engine::Ref<engine::GameObject> _cleanParticle;
    bool _isFinished = false;
};

}  // namespace game::fancleaning
