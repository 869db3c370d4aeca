#pragma once
// The cheese-puff mini-game: cheese puffs lie spilled on a surface. First the player sucks every
// puff up with a hand-held collector; the collector then closes and a vacuum opens, whose painting
// tool cleans the cheese dust off the surface. One scene; the variant index is not used, and there
// are no tool variants.
//
// Run
// - Before activation: Instance is set and FirstCleaningFinished is subscribed to the collector's
//   CleaningFinished.
// - Collector phase: the collector (CheesePuffCollectorController) follows the finger and its
//   suction trigger (CheesePuffCollector) counts the puffs; at TotalCheesePuffs it reports.
// - FirstCleaningFinished (the phase change, once): the collector's input object goes off, its
//   mover is disposed and closes ("Close"); the vacuum's input and mover objects go on and it
//   opens ("Open"); the effect animator gets "Start".
// - Vacuum phase: the scene's paint watch calls FinishGame when the surface is clean.
// - FinishGame: +180 (SmallFeedback), the effect's "Start", the vacuum disposed and closed, and
//   0.75 s later (a delayed call on this object) FinishMiniGame(true).
// - Before deactivation: the continuous haptic and every haptic stop.
//
// Choices
// - FinishGame runs once per run: a scene event that calls it again pays nothing more and plays
//   no second effect.
// - With no puffs the collector phase never ends (the collector's total is 0); that is logged.
// - Score() is an entry point for scene events (+180); no code of the mini-game calls it.
//
// Editor-set (public fields, set by MakeCheesyPuffPrefab): Canvas, Camera, CollectorObjects,
// VacuumObjects, CheesePuffs, ParticleAnimator.

#include <vector>

#include "core/minigame/MiniGameManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "minigames/shared/finish/FinishOnce.h"

namespace game::cheesypuff {

class CheesePuffCollectorInputManager;
class CheesePuffCollectorController;
class CheeseVacuumInputManager;
class CheeseVacuumController;

}  // namespace game::cheesypuff

namespace game {
class CheesePuffCollector;
}

namespace game::cheesypuff {

// The collector phase's objects.
struct CollectorCleanerObjects {
    engine::Ref<CheesePuffCollectorInputManager> InputManager;
    engine::Ref<CheesePuffCollectorController> Controller;
    engine::Ref<CheesePuffCollector> Collector;
    // Input object off, mover disposed, "Close".
    void Deactivate() const;
};

// The vacuum phase's objects.
struct VacuumCleanerObjects {
    engine::Ref<CheeseVacuumInputManager> InputManager;
    engine::Ref<CheeseVacuumController> Controller;
    // Input and mover objects on, then "Open".
    void Activate() const;
};

class CheesePuffMinigameManager final : public MiniGameManager {
public:
    static constexpr int kFinishScore = 180;
    static constexpr float kFinishDelaySeconds = 0.75f;

    static inline engine::Ref<CheesePuffMinigameManager> Instance;

    // Editor-set.
    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<engine::Camera> Camera;
    CollectorCleanerObjects CollectorObjects;
    VacuumCleanerObjects VacuumObjects;
    std::vector<engine::Ref<engine::GameObject>> CheesePuffs;
    engine::Ref<engine::Animator> ParticleAnimator;

    engine::Ref<engine::Camera> MiniGameCamera() const override { return Camera; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return Canvas; }
    bool IsMultitouchOn() const override { return false; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    int TotalCheesePuffs() const { return static_cast<int>(CheesePuffs.size()); }
    bool InVacuumPhase() const { return _vacuumPhase; }

    // The phase change (once).
    void FirstCleaningFinished();
    // The end (once per run).
    void FinishGame();
    // Scene-event entry point: +180.
    void Score();

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override {}
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}

private:
    FinishOnce _finish;
    bool _vacuumPhase = false;
};

}  // namespace game::cheesypuff
