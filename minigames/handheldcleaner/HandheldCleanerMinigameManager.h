#pragma once
// The hand-held vacuum mini-game: the player holds a finger down to switch the vacuum on, drags
// it over a surface and sucks up the loose items lying there; the level is done when all of them
// are inside.
//
// Run
// - Before activation: the variant index is wrapped modulo the number of level objects (the
//   mini-games' convention for variant lists; level "Nd" plays the layout of "Na"), Instance is
//   set, the tool picker is initialised, the level object of that index is activated and its
//   number of Collectables becomes TotalCollectable.
// - HandleRewardedObject (before activation and again after a front offer closed): every tool of
//   the level is hidden and the one of the tool picker's selected variant is shown. A selected
//   variant without a tool object is logged and tool 0 is shown instead.
// - After activation the picker draws its strip from the store; before deactivation it closes it.
// - Every item arriving in the suction trigger calls IncreaseCollected; when Collected reaches
//   TotalCollectable, FinishGame runs the success step: +150 (SmallFeedback), CleanParticle is
//   shown, the success haptic, and 1 s later (a delayed call on this object) FinishMiniGame(true).
//
// Choices
// - The success step runs once per run. Items counted after the total (a level holding more
//   suckable items than its Collectables list) raise no further payment, effect or haptic; the
//   count itself still goes up.
// - The tool stays under the finger after the success step until the host takes the mini-game
//   down.
// - Score() is an entry point for scene events: 0.5 s after the call it pays 10 on variant 0,
//   else 40. No code of the mini-game calls it.
// - Without a tool picker (an empty reference) the picker's steps are skipped with an error; the
//   tools still follow the store. Without level objects the run has nothing to play: logged, and
//   the first arriving item (none can arrive) would finish it.
//
// Editor-set (public fields, set by MakeHandheldCleanerPrefab): Canvas, Camera,
// HandheldLevelBehaviours (one level object per variant, all inactive in the template),
// ToolSetHandler, CleanParticle.

#include <vector>

#include "core/minigame/MiniGameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace game {
class ToolSetHandler;
}

namespace game::handheldcleaner {

class HandheldLevelBehaviour;

class HandheldCleanerMinigameManager final : public MiniGameManager {
public:
    static constexpr int kFinishScore = 150;
    static constexpr float kFinishDelaySeconds = 1.0f;
    static constexpr float kScoreDelaySeconds = 0.5f;
    static constexpr int kFirstVariantScore = 10;
    static constexpr int kOtherVariantScore = 40;

    // The running manager, set before activation; the suction triggers report to it.
    static inline engine::Ref<HandheldCleanerMinigameManager> Instance;

    // Editor-set.
    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<engine::Camera> Camera;
    std::vector<engine::Ref<HandheldLevelBehaviour>> HandheldLevelBehaviours;
    engine::Ref<game::ToolSetHandler> ToolSetHandler;
    engine::Ref<engine::GameObject> CleanParticle;

    engine::Ref<engine::Camera> MiniGameCamera() const override { return Camera; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return Canvas; }
    bool IsMultitouchOn() const override { return false; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    // One more item has arrived in the vacuum; finishes the game at the level's total.
    void IncreaseCollected();
    // The success step (once per run).
    void FinishGame();
    // Scene-event entry point: 0.5 s later pays 10 on variant 0, else 40.
    void Score();

    int TotalCollectable() const { return _totalCollectable; }
    int Collected() const { return _collected; }
    // The (wrapped) variant index of this run.
    int LevelIndex() const { return _levelIndex; }
    // The level object of this run, or empty before activation.
    engine::Ref<HandheldLevelBehaviour> CurrentLevel() const;

    // Shows the selected tool variant of the current level (public so that tests can re-run it).
    void HandleRewardedObject() override;

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}

private:
    int _levelIndex = 0;
    int _totalCollectable = 0;
    int _collected = 0;
    bool _succeeded = false;
};

}  // namespace game::handheldcleaner
