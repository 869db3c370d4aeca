#pragma once
// The sink mini-game: dirty dishes come one at a time under the faucet; holding a finger down runs
// the water, dragging turns the dish under it and the water washes its dirt off; each clean dish
// flies to the rack, and when every dish of the level is clean the game pays 150 and ends. There
// is no tool picker.
//
// Run
// - Before activation: the level template at the variant index modulo their number is
//   instantiated under the manager (its local placement kept), given the dish place under the
//   faucet and the water painter, initialised with the input, the faucet holder and the faucet,
//   and listened to (OnFinish, OnDishWashed).
// - 0.1 s after activation (a delayed call bound to the level object) the first dish comes.
// - Each washed dish: a rigid impact. The level's OnFinish: +150 (SmallFeedback), the manager
//   stops listening, the success haptic, and 0.7 s later FinishMiniGame(true).
//
// Without level templates nothing plays (logged).
//
// Editor-set (public fields, set by MakeWashingDishesPrefab): Camera, Canvas, LevelPrefabs,
// DishPlaceHolder, InputManager, PainterFaucet, FaucetHolder, FauncetBehaviour.

#include <vector>

#include "core/minigame/MiniGameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace game::washingdishes {

class WashingDishesFauncetBehaviour;
class WashingDishesInputManager;
class WashingDishesLevelManager;

class WashingDishesMinigameManager final : public MiniGameManager {
public:
    static constexpr int kFinishScore = 150;
    static constexpr float kFirstDishDelaySeconds = 0.1f;
    static constexpr float kFinishDelaySeconds = 0.7f;

    engine::Ref<engine::Camera> Camera;
    engine::Ref<engine::Canvas> Canvas;
    std::vector<engine::Prefab> LevelPrefabs;
    engine::Ref<engine::Transform> DishPlaceHolder;
    engine::Ref<WashingDishesInputManager> InputManager;
    engine::Ref<engine::GameObject> PainterFaucet;
    engine::Ref<engine::GameObject> FaucetHolder;
    engine::Ref<WashingDishesFauncetBehaviour> FauncetBehaviour;

    engine::Ref<engine::Camera> MiniGameCamera() const override { return Camera; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return Canvas; }
    bool IsMultitouchOn() const override { return true; }
    bool HideRestartButton() const override { return true; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    const engine::Ref<WashingDishesLevelManager>& CurrentLevel() const { return _currentLevel; }

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override {}
    void OnJustAfterMiniGameDeActivated() override {}

private:
    void DishWashed();
    void OnFinished();

    engine::Ref<WashingDishesLevelManager> _currentLevel;
};

}  // namespace game::washingdishes
