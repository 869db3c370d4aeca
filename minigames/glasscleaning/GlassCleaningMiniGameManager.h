#pragma once
// The glass-cleaning mini-game: the player sprays cleaner on a dirty window pane with a spray
// bottle in short pulses, then wipes it off with a squeegee that turns the way it moves, steering
// both with a floating d-pad (GlassCleaningInputManager) while the camera leans with it; the
// stages and their counters are GlassCleaningGamePlay's.
//
// - Before activation (the variant index is not used: every level of the kind plays the
//   template's one game play): Instance is set, the tool picker is initialised and the game play
//   starts.
// - After activation the picker applies the stored statuses (its pieces are the template's: the
//   bottle and squeegee skins of each variant). Before deactivation it closes.
// - The restart button is hidden; multi-touch is off for the host.
//
// Editor-set: SetMiniGameCanvas, SetCamera, SetGamePlay, SetToolSetHandler.

#include "core/minigame/MiniGameManager.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace game {
class ToolSetHandler;
}

namespace game::glasscleaning {

class GlassCleaningGamePlay;

class GlassCleaningMiniGameManager final : public MiniGameManager {
public:
    static inline engine::Ref<GlassCleaningMiniGameManager> Instance;

    void SetMiniGameCanvas(engine::Canvas& canvas) { _miniGameCanvas = engine::Ref<engine::Canvas>(canvas); }
    void SetCamera(engine::Camera& camera) { _camera = engine::Ref<engine::Camera>(camera); }
    void SetGamePlay(GlassCleaningGamePlay& gamePlay);
    void SetToolSetHandler(game::ToolSetHandler& handler);

    engine::Ref<engine::Camera> MiniGameCamera() const override { return _camera; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return _miniGameCanvas; }
    bool IsMultitouchOn() const override { return false; }
    bool HideRestartButton() const override { return true; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    const engine::Ref<GlassCleaningGamePlay>& CurrentGamePlay() const { return _currentGamePlay; }

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}

private:
    engine::Ref<engine::Canvas> _miniGameCanvas;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<GlassCleaningGamePlay> _currentGamePlay;
    engine::Ref<game::ToolSetHandler> _toolSetHandler;
};

}  // namespace game::glasscleaning
