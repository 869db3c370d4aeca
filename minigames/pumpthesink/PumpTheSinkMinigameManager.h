#pragma once
// The sink mini-game (PumpTheSink): a plunger sits in a blocked sink and the player unblocks it
// by rubbing a finger over the screen; while the finger moves the plunger pumps, and the third
// completed stroke clears the sink (+70). The plunger comes in three variants, chosen with the
// tool picker.
//
// Run
// - Before activation: nothing (the variant index is not used: every level plays the one sink).
// - After activation: the picker is initialised, HandlePlunger is subscribed to its
//   OnObjectChanged and the strip drawn (CheckItemsStatus); HandlePlunger puts the selected
//   variant in use: it stops listening to the previous plunger's strokes, takes the plunger of
//   the picker's selected variant, listens to its ReachedEnd, initialises it, plays its entry and
//   gives it to the input. The relay of the manager's own animator is listened to: its event
//   without parameter (the end of "Finish_Animation") finishes the mini-game (FinishMiniGame(true)).
// - Each stroke (ReachedEnd of the plunger in use): one more stroke and a heavy-impact haptic. The
//   third stroke, once: +70 (SmallFeedback), the plunger's Finish ("Plunger_Out"), two more
//   heavy-impact haptics (the haptics lock lets only the first of the three play), and the
//   manager's animator plays "Finish_Animation". Later strokes change nothing.
// - A variant swap in the picker runs HandlePlunger again: the new plunger enters; the strokes
//   counted so far still count.
// - Before deactivation the picker's strip closes.
//
// Choices
// - A selected variant without a plunger object is logged and plunger 0 is used instead.
// - Without a tool picker the picker's steps are skipped (logged) and the stored selection still
//   picks the plunger.
//
// Editor-set (public fields, set by MakePumpTheSinkPrefab): Camera, Canvas, Tools (the three
// plunger objects, indexed like the variants, inactive in the template), ToolSetHandler, Input.
// The manager's object carries the Animator with "Finish_Animation" and its
// AnimEventTriggerDetector.

#include <vector>

#include "core/minigame/MiniGameManager.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace game {
class AnimEventTriggerDetector;
class ToolSetHandler;
}  // namespace game

namespace game::pumpthesink {

class Plunger;
class PumpTheSinkInput;

class PumpTheSinkMinigameManager final : public MiniGameManager {
public:
    static constexpr int kFinishScore = 70;
    static constexpr int kStrokesToClear = 3;
    static constexpr const char* kFinishState = "Finish_Animation";

    // Editor-set.
    engine::Ref<engine::Camera> Camera;
    engine::Ref<engine::Canvas> Canvas;
    std::vector<engine::Ref<engine::GameObject>> Tools;
    engine::Ref<game::ToolSetHandler> ToolSetHandler;
    engine::Ref<PumpTheSinkInput> Input;

    engine::Ref<engine::Camera> MiniGameCamera() const override { return Camera; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return Canvas; }
    bool IsMultitouchOn() const override { return false; }
    bool HideRestartButton() const override { return true; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    // Puts the picker's selected plunger variant in use.
    void HandlePlunger();

    const engine::Ref<Plunger>& CurrentPlunger() const { return _plunger; }
    int PlungedCount() const { return _plungedCount; }
    bool GameFinished() const { return _gameFinished; }

protected:
    void OnJustBeforeMiniGameActivated(int) override {}
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}

private:
    void OnPlungerOneEnd();

    engine::Ref<Plunger> _plunger;
    engine::Ref<AnimEventTriggerDetector> _animatorEventHandler;
    engine::Subscription _plungerEnd;
    engine::Subscription _objectChanged;
    engine::Subscription _finishEvent;
    int _plungedCount = 0;
    bool _gameFinished = false;
};

}  // namespace game::pumpthesink
