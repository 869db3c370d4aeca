#pragma once
// The tyre's two hoses (HoseBehaviourBase: content, spray, painter, animator).
//
// Foam hose (stage 0), with its foam-bubble particles:
//   Activate      base, then 0.5 s later trigger "Enter";
//   Deactivate    bubbles off, trigger "Exit", then 1 s later base (hidden);
//   StartWorking  base, bubbles on, continuous haptic (0.4, 0.1, 25 s, this hose as host);
//   StopWorking   base, bubbles off, the continuous haptic and all haptics stop, soft impact.
// Water hose (stage 1):
//   Activate      base, then 0.7 s later trigger "Enter" and the success haptic;
//   Deactivate    base (hidden at once);
//   StartWorking  base, continuous haptic (0.4, 0.65, 25 s);
//   StopWorking   base, the haptics stop, soft impact.
// The delays are delayed calls bound to the hose's object, so they die with the level variant.

#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "minigames/shared/hose/HoseBehaviourBase.h"

namespace game::tyrecleaning {

class TierCleaningFoamerBehaviour final : public HoseBehaviourBase {
public:
    void Activate() override;
    void Deactivate() override;
    void StartWorking() override;
    void StopWorking() override;

    void SetBalloonFoams(engine::ParticleSystem& foams) { _balloonFoams = engine::Ref<engine::ParticleSystem>(foams); }

private:
    void SetBubbles(bool on);

    engine::Ref<engine::ParticleSystem> _balloonFoams;
};

class TierCleaningWatererBehaviour final : public HoseBehaviourBase {
public:
    void Activate() override;
    void StartWorking() override;
    void StopWorking() override;
};

}  // namespace game::tyrecleaning
