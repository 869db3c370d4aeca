#pragma once
// The deep-cleaning mini-game: a dirty seat is cleaned in two stages. In the hose stage the
// player steers a spray nozzle with a floating d-pad (HoseController, HoseInputManager) over the
// stains; once the hose reports enough of them sprayed (JobDone), the hose is put away 2 s later
// and the vacuum stage starts: the vacuum follows the finger and its painting tool paints the
// fabric clean, while a colour counter counts the fabric's clean texels. When they pass the
// vacuum's threshold the fabric turns to its clean material and the level ends. Each variant
// index has its own level record (DeepCleaningLevel.h); there are no tool variants.
//
// Run
// - Before activation: the level template of the variant index is made under the manager and its
//   record taken (the hose, the vacuum, both input objects, the fabric's renderer, the clean
//   material, the finish effect, the canvas and the camera); the colour counter is pointed at the
//   record's paintable and handed to the vacuum; Instance is set.
// - After activation: the stage switch is subscribed to the hose's JobDone.
// - Each JobDone schedules the switch 2 s later (a delayed call on this object): success haptic;
//   the hose put away (DisableHose: haptics and spray stop, its put-away animation plays); the
//   vacuum's object on; the hose input off; the vacuum input on. Hits sprayed during the wait
//   schedule it again: the switch is repeated and ends in the same state.
// - FinishGame (asked for by the vacuum): 1 s later +100 (SmallFeedback), the finish effect, the
//   clean material on the fabric, the vacuum disposed (it ignores the finger and settles on its
//   last target), vibrations cancelled; 1.5 s after the call the success haptic and
//   FinishMiniGame(true).
//
// Choices
// - Variant indices wrap: the level template is the one at index mod the number of templates (the
//   mini-games' convention); a wrapped index is logged.
// - FinishGame runs once per run: a second call schedules nothing.
// - Score() is an entry point for scene events (+100); no code of the mini-game calls it.
//
// Editor-set (public fields, set by MakeDeepCleaningPrefab): LevelPrefabs, ColorCounter (the
// template's colour counter, whose entries are the fabrics' clean colours).

#include <memory>
#include <vector>

#include "core/minigame/MiniGameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/paint/ColorCounter.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "minigames/deepcleaning/DeepCleaningLevel.h"
#include "minigames/shared/finish/FinishOnce.h"

namespace game::deepcleaning {

class DeepCleaningMinigameManager final : public MiniGameManager {
public:
    static constexpr int kFinishScore = 100;
    static constexpr float kSwitchDelaySeconds = 2.0f;
    static constexpr float kCleanDelaySeconds = 1.0f;
    static constexpr float kFinishDelaySeconds = 1.5f;

    static inline engine::Ref<DeepCleaningMinigameManager> Instance;

    // Editor-set.
    std::vector<engine::Prefab> LevelPrefabs;
    engine::Ref<engine::ColorCounter> ColorCounter;

    engine::Ref<engine::Camera> MiniGameCamera() const override { return _level.Camera; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return _level.Canvas; }
    bool IsMultitouchOn() const override { return false; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    void FinishGame();
    void CancelVibrations();
    void Score();

    // The chosen level's record (empty before activation or without templates): the hose, the
    // vacuum, their input objects, the fabric, its clean material, the finish effect, the canvas
    // and the camera in play.
    const Levels& CurrentLevel() const { return _level; }
    const engine::Ref<HoseController>& Hose() const { return _level._hoseController; }
    const engine::Ref<VacuumController>& Vacuum() const { return _level._vacuumController; }
    // Stage switches done so far (repeated JobDone events repeat it).
    int StageSwitches() const { return _stageSwitches; }

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override {}
    void OnJustAfterMiniGameDeActivated() override {}

private:
    void SwitchToVacuum();

    Levels _level;
    FinishOnce _finish;
    int _stageSwitches = 0;
};

}  // namespace game::deepcleaning
