#pragma once
// The empty mini-game: it plays any kind until that kind's real mini-game exists. It has no
// tools, no canvas and no rewarded offers of its own; its four hooks do nothing and every flag
// is false, so it runs through a whole level with the base's activation and finish. Its scene
// (core/minigame/template/TemplateMiniGameScene.h) carries one tap target that finishes it.
//
// Editor-set field: the camera (SetCamera), returned as MiniGameCamera().

#include "core/minigame/MiniGameManager.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace game {

class TemplateMiniGameManager final : public MiniGameManager {
public:
    engine::Ref<engine::Camera> MiniGameCamera() const override { return _camera; }
    bool IsMultitouchOn() const override { return false; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return {}; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    void SetCamera(engine::Ref<engine::Camera> camera) { _camera = std::move(camera); }

protected:
    void OnJustBeforeMiniGameActivated(int /*minigameLevelIndex*/) override {}
    void OnJustAfterMiniGameActivated() override {}
    void OnJustBeforeMiniGameDeActivated() override {}
    void OnJustAfterMiniGameDeActivated() override {}

private:
    engine::Ref<engine::Camera> _camera;
};

}  // namespace game
