#pragma once
// The keyboard-cleaning mini-game: a lump of slime on a dirty keyboard; dragging stretches it
// over the keys (four blend shapes, one per direction), then a held finger bends it off with the
// dirt; +70 and the end 0.75 s later (KC_SlimeBehaviour.h).
//
// Contract: the camera is _camera; no canvas of its own is reported; multi-touch on; the restart
// button hidden. Before activation: Instance = this and the level of the variant is shown and
// initialised. After activation: the tool picker starts, shows the stored choice, and the slime
// takes the material of the slime in use (also when it was chosen in an earlier level); a choice
// made during the level switches it again. Before deactivation the picker closes its strip.
//
// Editor-set (public fields, set by MakeKeyboardCleaningPrefab): _toolSetHandler, ToolMaterials
// (the slime material of tool variants 0, 1 and 2), _gamePlay, _camera.

#include <memory>
#include <vector>

#include "core/minigame/MiniGameManager.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace game {
class ToolSetHandler;
}

namespace game::keyboardcleaning {

class KC_Gameplay;

class KC_MinigameManager final : public MiniGameManager {
public:
    static inline engine::Ref<KC_MinigameManager> Instance;

    engine::Ref<game::ToolSetHandler> _toolSetHandler;
    std::vector<std::shared_ptr<engine::Material>> ToolMaterials;
    engine::Ref<KC_Gameplay> _gamePlay;
    engine::Ref<engine::Camera> _camera;

    engine::Ref<engine::Camera> MiniGameCamera() const override { return _camera; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return {}; }
    bool IsMultitouchOn() const override { return true; }
    bool HideRestartButton() const override { return true; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    void InitializeGame(int index);

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override { InitializeGame(minigameLevelIndex); }
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}
};

}  // namespace game::keyboardcleaning
