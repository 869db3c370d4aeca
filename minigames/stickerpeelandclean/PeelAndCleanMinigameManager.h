#pragma once
// The sticker mini-game: a phone or a computer lies on a desk, covered with stickers over a
// grimy surface. After the device's opening animation the player peels each sticker off by
// holding a finger on it; when the last one is off the cloth shows, and wiping the dirt away ends
// the game with 150.
//
// Both kinds StickerPeelAndClean and StickerPeelAndClean_Cloth run this class; each has its own
// template (StickerPeelAndCleanScene.h) with its kind in `_gameType` and its own list of level
// templates. There is no mode switch: both always peel and then wipe.
//
// Run
// - Before activation: the level template at the variant index modulo the list's length is
//   instantiated under the manager (keeping its local placement); the level hands the cloth its
//   input and the stickers the camera; the manager listens to the device's intro end, the cloth's
//   finish and every sticker's peel.
// - Intro end (ZoomCamera): stops listening to it, the stickers become interactable.
// - Each peel counts; at the level's sticker count the cloth shows 0.4 s later.
// - Cloth finished (OnFinish): backgrounds and dirty plane hidden, the cloth sent off, the
//   camera's "Finish" trigger, the device's finish animation, +150 (SmallFeedback), haptics
//   stopped, and 1.5 s later (a delayed call on this object) FinishMiniGame(true).
// - Before deactivation it stops listening to the stickers.
//
// Choices
// - The variant index wraps into the list also when it is negative.
// - Without level templates the run has nothing to play: logged, nothing is built.
// - OnFinish acts once per run: a second finish of the cloth pays nothing more.
//
// Editor-set (public fields, set by the template builder): Camera (its object carries the
// camera's animator with the trigger "Finish"), Canvas, LevelPrefabs, ClothInput (the mini-game's
// cloth input, inactive until the cloth shows).

#include <vector>

#include "core/minigame/MiniGameManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace game::stickerpeelandclean {

class PeelAndCleanClothInput;
class PeelAndCleanLevelManager;

class PeelAndCleanMinigameManager final : public MiniGameManager {
public:
    static constexpr int kFinishScore = 150;
    static constexpr float kFinishDelaySeconds = 1.5f;
    static constexpr int Finish = engine::Animator::StringToHash("Finish");

    // Editor-set.
    engine::Ref<engine::Camera> Camera;
    engine::Ref<engine::Canvas> Canvas;
    std::vector<engine::Prefab> LevelPrefabs;
    engine::Ref<PeelAndCleanClothInput> ClothInput;

    engine::Ref<engine::Camera> MiniGameCamera() const override { return Camera; }
    bool IsMultitouchOn() const override { return true; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return Canvas; }
    bool HideRestartButton() const override { return true; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    // Scene-event handlers.
    void ZoomCamera();
    void OnStickerPeeled();
    void OnFinish();

    // The level of this run, or empty before activation.
    engine::Ref<PeelAndCleanLevelManager> CurrentLevel() const { return _currentLevel; }
    int PeeledStickers() const { return _peeledStickers; }
    // The wrapped variant index of this run.
    int LevelIndex() const { return _levelIndex; }

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override {}
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}

private:
    engine::Ref<PeelAndCleanLevelManager> _currentLevel;
    int _levelIndex = 0;
    int _peeledStickers = 0;
    bool _finished = false;
    engine::Subscription _introEnd;
    std::vector<engine::Subscription> _peels;
};

}  // namespace game::stickerpeelandclean
