#pragma once
// The fridge mini-game (RefrigeratorCleaning): an open fridge holds healthy and spoiled foods; the
// player drags each spoiled one into the bin beside the fridge, whose label counts thrown "/"
// total. When the last one is in, the fridge's doors swing shut, +170 is paid 0.6 s later and the
// level ends 0.2 s after that. Healthy foods only hop when tapped.
//
// - Before activation: the level template at the variant index modulo the number of templates
//   (wrapped into the list also when negative) is instantiated under the manager, taking its pose
//   as local, activated and initialised with the camera (RefrigatorBehaviour::Initialize); the
//   manager listens to its OnMinigameFinish. The other hooks do nothing; there is no tool picker.
// - OnFinishMinigame: stops listening, +170 (SmallFeedback), the success haptic, and 0.2 s later
//   (a delayed call on this object) FinishMiniGame(true).
// - Multi-touch is on and the restart button hidden.
// - Without level templates the run has nothing to play: logged, nothing is built.
//
// Editor-set (public fields, set by MakeRefrigeratorCleaningPrefab): Camera, Canvas, LevelPrefabs.

#include <vector>

#include "core/minigame/MiniGameManager.h"
#include "engine/core/Event.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace game::refrigeratorcleaning {

class RefrigatorBehaviour;

class RefrigatorMinigameManager final : public MiniGameManager {
public:
    static constexpr int kFinishScore = 170;
    static constexpr float kFinishDelay = 0.2f;

    // Editor-set.
    engine::Ref<engine::Camera> Camera;
    engine::Ref<engine::Canvas> Canvas;
    std::vector<engine::Prefab> LevelPrefabs;

    engine::Ref<engine::Camera> MiniGameCamera() const override { return Camera; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return Canvas; }
    bool IsMultitouchOn() const override { return true; }
    bool HideRestartButton() const override { return true; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    void OnFinishMinigame();

    const engine::Ref<RefrigatorBehaviour>& CurrentLevel() const { return _currentLevel; }
    int LevelIndex() const { return _levelIndex; }

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override {}
    void OnJustBeforeMiniGameDeActivated() override {}
    void OnJustAfterMiniGameDeActivated() override {}

private:
    engine::Ref<RefrigatorBehaviour> _currentLevel;
    int _levelIndex = 0;
    engine::Subscription _levelFinish;
};

}  // namespace game::refrigeratorcleaning
