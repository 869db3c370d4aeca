#pragma once
// The dust-blowing mini-game: dust pieces lie on a floor walled in on every side. The player
// drags an air blower over them; while the finger is down the blower shows its air stream, and
// the magnet volume at its nozzle blows every piece it touches up and away and makes it shrink
// away; pieces pushed against the walls disappear too. The level is done when all pieces but four
// have started to disappear. One scene (the variant index is not used); the blower comes in three
// variants chosen with the tool picker.
//
// Run
// - Before activation: the mover is initialised with the input and the magnet, the magnet with
//   the mover; the active Dust pieces under the dust parent are collected, initialised and
//   subscribed to.
// - After activation: the tool picker is initialised and applies the stored variant.
// - OnDustDisappeared (each piece once): the count goes up; at (number of pieces) - 4 or more the
//   game finishes, once: the finish animator's "Finish", the mover disposed, +50 (SmallFeedback)
//   and FinishMiniGame(true) 2 s later (a delayed call on this object).
// - Before deactivation: every haptic stops and the picker closes its strip; after it, every
//   haptic stops again.
//
// With five pieces or fewer the first disappearing piece ends the game; with none the game never
// ends (that is logged).
//
// Editor-set (public fields, set by MakeBlowCleanPrefab): Camera, Canvas, DustBlowerInputManager,
// Magnet, Mover, DustsParent, FinishAnimator, ToolSetHandler.

#include <vector>

#include "core/minigame/MiniGameManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "minigames/shared/finish/FinishOnce.h"

namespace game {
class ToolSetHandler;
}

namespace game::blowclean {

class Dust;
class DustBlowerInputManager;
class DustBlowerMagnet;
class DustBlowerMover;

class BlowCleanMiniGameManager final : public MiniGameManager {
public:
    static constexpr int kFinishScore = 50;
    static constexpr float kFinishDelaySeconds = 2.0f;
    static constexpr int kPiecesLeftAtTheEnd = 4;

    // Editor-set.
    engine::Ref<engine::Camera> Camera;
    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<blowclean::DustBlowerInputManager> DustBlowerInputManager;
    engine::Ref<DustBlowerMagnet> Magnet;
    engine::Ref<DustBlowerMover> Mover;
    engine::Ref<engine::GameObject> DustsParent;
    engine::Ref<engine::Animator> FinishAnimator;
    engine::Ref<game::ToolSetHandler> ToolSetHandler;

    engine::Ref<engine::Camera> MiniGameCamera() const override { return Camera; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return Canvas; }
    bool IsMultitouchOn() const override { return false; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    const std::vector<engine::Ref<Dust>>& Dusts() const { return _dusts; }
    int DisappearedDustCount() const { return _disappearedDustCount; }
    bool IsGameFinished() const { return _finish.Begun(); }

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override;

private:
    void OnDustDisappeared(Dust& dust);

    std::vector<engine::Ref<Dust>> _dusts;
    std::vector<engine::Subscription> _dustSubscriptions;
    int _disappearedDustCount = 0;
    FinishOnce _finish;
};

}  // namespace game::blowclean
