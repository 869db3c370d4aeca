#pragma once
// One tyre level variant (a template the manager instantiates): the foam-and-rinse game play
// (FoamRinseGamePlay.h, counter 0's count against FoamingCompleteValue) with the hose holder, the
// variant's camera, the tool variants' scene pieces and its finish.
//
// - InitializeGamePlay(input): stage 0 starts with the foam hose, the holder subscribes to the
//   d-pad (TierCleaningHoseController::InitializeHose), the rinse stage is unarmed.
// - The 200 goes to the running TierCleaningMiniGameManager (its Instance).
// - FinishGamePlay(): trigger "Finish" on the level animator when there is one; the dirty tyre is
//   hidden and the clean particle shown; the holder's finish (home in 0.75 s, success haptic, the
//   camera back); 0.75 s later FinishMiniGame(true, none) on the manager.
//
// Editor-set: the FoamRinseGamePlay fields, SetHose, SetLevelCamera, levelPlaneDistance,
// SetDirtyTyre, SetFinishCleanParticle, SetLevelCompleteObjectAnim (optional), Items0..Items2 (the
// pieces of tool variants 0, 1 and 2).

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "minigames/shared/stages/FoamRinseGamePlay.h"
#include "minigames/tyrecleaning/TierCleaningHoseController.h"

namespace game::tyrecleaning {

class TierCleaningInputManager;

class TierCleaningGamePlay final : public FoamRinseGamePlay {
public:
    static constexpr float kFinishDelaySeconds = 0.75f;

    TierCleaningGamePlay() : FoamRinseGamePlay(FoamMeasure::Count) {}

    float levelPlaneDistance = 10.0f;
    std::vector<engine::Ref<engine::Transform>> Items0, Items1, Items2;

    void SetHose(TierCleaningHoseController& hose) { _hose = engine::Ref<TierCleaningHoseController>(hose); }
    void SetLevelCamera(engine::Camera& camera) { _levelCamera = engine::Ref<engine::Camera>(camera); }
    void SetDirtyTyre(engine::GameObject& tyre) { _dirtyTyre = engine::Ref<engine::GameObject>(tyre); }
    void SetFinishCleanParticle(engine::GameObject& p) { _finishCleanParticle = engine::Ref<engine::GameObject>(p); }
    void SetLevelCompleteObjectAnim(engine::Animator& a) { _levelCompleteObjectAnim = engine::Ref<engine::Animator>(a); }

    const engine::Ref<engine::Camera>& LevelCamera() const { return _levelCamera; }
    const engine::Ref<TierCleaningHoseController>& Hose() const { return _hose; }
    const engine::Ref<engine::GameObject>& DirtyTyre() const { return _dirtyTyre; }

    void InitializeGamePlay(TierCleaningInputManager& inputManager);
    void FinishGamePlay() override;

protected:
    void SwitchTool(int stageIndex) override;
    void GainFinishScore() override;

private:
    engine::Ref<TierCleaningHoseController> _hose;
    engine::Ref<engine::Camera> _levelCamera;
    engine::Ref<engine::GameObject> _dirtyTyre;
    engine::Ref<engine::GameObject> _finishCleanParticle;
    engine::Ref<engine::Animator> _levelCompleteObjectAnim;
};

}  // namespace game::tyrecleaning
