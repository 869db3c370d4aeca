#pragma once
// The litter-box mini-game: after a short intro the player drags a litter scoop through the sand
// of a cat's litter box and pushes the clumps, which are physical bodies, over the edge into the
// waste drawer at its far end; each clump that lands in the drawer is counted, and when all are in
// the level ends. One scene; the variant index is not used, and there are no tool variants.
//
// Run
// - Before activation: Instance is set and FinishGame is subscribed to the disposal box's
//   CleaningFinished.
// - The intro (LitterBoxLevelManager) enables the scoop when it ends; the scoop then follows the
//   finger (PoopScoopController) and the disposal box (LitterSandBox) counts the clumps.
// - FinishGame (on CleaningFinished): the scoop is disposed (it lets go of the finger, haptics
//   stop), the clean particle shows, +100 (SmallFeedback), and 0.75 s later (a delayed call on
//   this object) FinishMiniGame(true).
// - Before deactivation: every haptic stops.
//
// Choices
// - FinishGame runs once per run: a second CleaningFinished (the count set to the total again)
//   pays nothing more.
// - With no clumps the level never ends (the count never equals 0 again); that is logged.
// - Score() is an entry point for scene events (+100); no code of the mini-game calls it.
//
// Editor-set (public fields, set by MakeLitterBoxPrefab): Canvas, Camera, Sands, SandBox,
// Controller, CleanParticle.

#include <vector>

#include "core/minigame/MiniGameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "minigames/shared/finish/FinishOnce.h"

namespace game::litterbox {

class LitterSandBox;
class PoopScoopController;

class LitterBoxMinigameManager final : public MiniGameManager {
public:
    static constexpr int kFinishScore = 100;
    static constexpr float kFinishDelaySeconds = 0.75f;

    static inline engine::Ref<LitterBoxMinigameManager> Instance;

    // Editor-set.
    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<engine::Camera> Camera;
    std::vector<engine::Ref<engine::GameObject>> Sands;  // the clumps
    engine::Ref<LitterSandBox> SandBox;
    engine::Ref<PoopScoopController> Controller;
    engine::Ref<engine::GameObject> CleanParticle;

    engine::Ref<engine::Camera> MiniGameCamera() const override { return Camera; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return Canvas; }
    bool IsMultitouchOn() const override { return false; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    int TotalSands() const { return static_cast<int>(Sands.size()); }

    // The end (once per run).
    void FinishGame();
    // Scene-event entry point: +100.
    void Score();

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override {}
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}

private:
    FinishOnce _finish;
};

}  // namespace game::litterbox
