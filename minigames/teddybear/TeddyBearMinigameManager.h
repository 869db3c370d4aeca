#pragma once
// The teddy-bear mini-game: a dirty plush toy lies in front of the player, who cleans it with a
// sucker. Holding a finger down switches the sucker on, dragging moves it over the toy, and its
// painting tool paints the dirt away; a paint watch (ChangeCounterBehaviour) on the template
// reports when the toy's dirty texels are down to the level's threshold, and the toy turns clean.
// Each variant index has its own level template (toy, sucker, camera); the sucker comes in three
// variants chosen with the tool picker.
//
// Run
// - Before activation: the tool picker is initialised; the level template of the variant index is
//   instantiated under the manager; the paint watch is pointed at the level's toy (its counter,
//   with the level's reference texture); the clean material and the finish effect are taken from
//   the level; the watch's PaintValue is set from GetPaintBias(variant index); Instance is set.
//   The watch starts after the mini-game's object is active, so it takes this threshold.
// - HandleRewardedObject: the level's three sucker models are hidden and the selected one shown.
// - After activation: the level's camera becomes the mini-game camera (and the canvas's); the
//   sucker is bound to the relay input; the three models are registered with the tool picker as
//   variants 0, 1 and 2; the picker draws its strip.
// - FinishGame (the watch's end event): 1 s later +220 (SmallFeedback), the clean material, the
//   finish effect and the success haptic; 1.5 s after the call FinishMiniGame(true).
// - Before deactivation: haptics stop, the picker closes its strip.
//
// Thresholds: the table below counts texels of a 1024 x 1024 toy texture. The toys here are
// painted on kToyTextureSize x kToyTextureSize textures, so the watch's threshold is the table
// value scaled by the share of texels (x 0.25), and means on every toy what it meant: the same
// share of the texture still dirty.
//
//   index  0      1      2      3       4       5
//   value  70000  10000  87000  160000  350000  47500
//
// Choices
// - Variant indices wrap: the level template is the one at index mod the number of templates (the
//   mini-games' convention), and the threshold the one at index mod 6 (the table has six rows);
//   a wrapped index is logged.
// - FinishGame runs once per run: a second call schedules nothing.
// - Score() is an entry point for scene events (+220); no code of the mini-game calls it.
//
// Editor-set (public fields, set by MakeTeddyBearPrefab): ToolSetHandler, LevelPrefabs, Canvas,
// Camera, InputManager, ChangeCounter (the template's paint watch).

#include <map>
#include <memory>
#include <vector>

#include "core/minigame/MiniGameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "minigames/shared/finish/FinishOnce.h"
#include "minigames/teddybear/TeddyBearLevelManager.h"

namespace game {
class ToolSetHandler;
class ChangeCounterBehaviour;
class RelayInput;
}  // namespace game

namespace game::teddybear {

inline constexpr int kToyTextureSize = 512;

class TeddyBearMinigameManager final : public MiniGameManager {
public:
    static constexpr int kFinishScore = 220;
    static constexpr float kCleanDelaySeconds = 1.0f;
    static constexpr float kFinishDelaySeconds = 1.5f;
    static constexpr int kTableTexture = 1024;

    static inline engine::Ref<TeddyBearMinigameManager> Instance;

    TeddyBearMinigameManager();

    // Editor-set.
    engine::Ref<game::ToolSetHandler> ToolSetHandler;
    std::vector<engine::Prefab> LevelPrefabs;
    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<engine::Camera> Camera;
    engine::Ref<RelayInput> InputManager;
    engine::Ref<ChangeCounterBehaviour> ChangeCounter;

    engine::Ref<engine::Camera> MiniGameCamera() const override { return Camera; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return Canvas; }
    bool IsMultitouchOn() const override { return false; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    // The watch's threshold for variant `level` (the table scaled to the toys' textures).
    float GetPaintBias(int level) const;
    void FinishGame();
    void DissolveMaterial();
    void Score();

    engine::Ref<TeddyBearLevelManager> CurrentLevel() const { return _currentLevelManager; }
    void HandleRewardedObject() override;

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}

private:
    engine::Ref<TeddyBearLevelManager> _currentLevelManager;
    LevelRule _currentLevelRule;
    std::shared_ptr<engine::Material> _cleanedMaterial;
    engine::Ref<engine::GameObject> _finishParticle;
    std::map<int, int> _levelIndexBiasMap;
    FinishOnce _finish;
};

}  // namespace game::teddybear
