#pragma once
// The carpet-beating mini-game: a dusty carpet hangs before the camera; each tap on a dust spot
// sends the beater to strike it, the carpet ripples and tilts, and a quarter of a second later the
// counter goes up and the carpet brightens; after the last hit the beater flies back, the carpet
// leaves, +200 and the end 1 s later.
//
// Contract: the camera is _camera; no canvas of its own is reported; multi-touch on; the restart
// button hidden. Before activation: Instance = this, the level template of the variant (variant
// mod the number of templates) is instantiated under this object and started (the tool picker
// first). After activation the picker shows the stored beater; before deactivation it closes.
//
// Editor-set (public fields, set by MakeCarpetGamePrefab): _levels, _camera, ToolSetHandler, sopa.

#include <vector>

#include "core/minigame/MiniGameManager.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace game {
class ToolSetHandler;
}

namespace game::carpetgame {

class CarpetGame_Gameplay;
class CarpetGame_SopaBehaviour;

class CarpetGame_MinigameManager final : public MiniGameManager {
public:
    static constexpr int kFinishScore = 200;

    static inline engine::Ref<CarpetGame_MinigameManager> Instance;

    std::vector<engine::Prefab> _levels;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<game::ToolSetHandler> ToolSetHandler;
    engine::Ref<CarpetGame_SopaBehaviour> sopa;

    engine::Ref<engine::Camera> MiniGameCamera() const override { return _camera; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return {}; }
    bool IsMultitouchOn() const override { return true; }
    bool HideRestartButton() const override { return true; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    void InitializeGame();
    void GiveScore() { GainScore(kFinishScore, FeedbackType::SmallFeedback); }

    const engine::Ref<CarpetGame_Gameplay>& CurrentGameplay() const { return _currentGameplay; }

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}

private:
    engine::Ref<CarpetGame_Gameplay> _currentGameplay;
};

}  // namespace game::carpetgame
