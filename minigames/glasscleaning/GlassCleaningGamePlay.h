#pragma once
// The glass's game play: the foam-and-rinse stages (FoamRinseGamePlay.h) with the spray stage
// measured as the summed changes of counter 0 (every texel the spray changes, up or down, adds to
// it), the instrument holder, the dirty glass and the finish animator.
//
// - InitializeGamePlay(): stage 0 starts with the spray bottle, the holder records its home, the
//   wipe stage is unarmed and the measure starts at counter 0's count.
// - The 200 goes to the running GlassCleaningMiniGameManager (its Instance).
// - FinishGamePlay(): the dirty glass is hidden, the holder finishes (the squeegee stops with a
//   soft impact and leaves), "Finish" on the finish animator, the success haptic, and 0.75 s later
//   FinishMiniGame(true, none). The soft impact and the success haptic are asked for in the same
//   frame, so the haptics lock lets only the first play.
//
// Editor-set: the FoamRinseGamePlay fields, SetInstrument, SetDirtyGlass, SetFinishAnimator.

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "minigames/glasscleaning/GlassCleaningInstrumentController.h"
#include "minigames/shared/stages/FoamRinseGamePlay.h"

namespace game::glasscleaning {

class GlassCleaningGamePlay final : public FoamRinseGamePlay {
public:
    static constexpr float kFinishDelaySeconds = 0.75f;

    GlassCleaningGamePlay() : FoamRinseGamePlay(FoamMeasure::SummedChanges) {}

    void SetInstrument(GlassCleaningInstrumentController& holder) {
        _instrument = engine::Ref<GlassCleaningInstrumentController>(holder);
    }
    void SetDirtyGlass(engine::GameObject& glass) { _dirtyGlass = engine::Ref<engine::GameObject>(glass); }
    void SetFinishAnimator(engine::Animator& anim) { _finishAnimator = engine::Ref<engine::Animator>(anim); }

    const engine::Ref<GlassCleaningInstrumentController>& Instrument() const { return _instrument; }
    const engine::Ref<engine::GameObject>& DirtyGlass() const { return _dirtyGlass; }

    void InitializeGamePlay();
    void FinishGamePlay() override;

protected:
    void SwitchTool(int stageIndex) override;
    void GainFinishScore() override;

private:
    engine::Ref<GlassCleaningInstrumentController> _instrument;
    engine::Ref<engine::GameObject> _dirtyGlass;
    engine::Ref<engine::Animator> _finishAnimator;
};

}  // namespace game::glasscleaning
