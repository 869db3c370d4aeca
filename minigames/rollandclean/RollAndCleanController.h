#pragma once
// The roll-and-clean run: instantiates the level of the variant, offers the roller's three skins
// in the tool picker, hands the joystick to the roller and counts the dirt it picks up.
//
// - Init(levelIndex): Instance = this; the level template at levelIndex mod (number of
//   templates) is instantiated under this object; the skins' pieces (Items0..2) are registered
//   as variants 0..2 and the stored choice is shown; the level is activated; the target is
//   FinishPercent x DirtCount truncated toward zero (in single precision); the roller is handed
//   the joystick and starts moving.
// - OnDirtClean (every piece the roller picks up): the count goes up; at most one light haptic
//   per 45 frames (the frame counter keeps counting between pick-ups); more than the target
//   picked up finishes the run.
// - Finish (once): the dirt still lying disappears (pieces on the roller stay), the roller stops,
//   the level's "Finish" trigger, +100 (SmallFeedback), and FinishAnimStartTime (1.2 s, scaled)
//   later FinishMiniGame(true).
//
// Choices
// - Every level can be won: the target is at most (dirt pieces lying under DirtsParent at the
//   start) - 1, whatever FinishPercent and DirtCount say, so a level whose numbers ask for more
//   pieces than it holds finishes on its last piece (logged as a warning). A level without dirt
//   pieces finishes at once (logged as an error).
// - Without level templates, a tool picker or a manager the run logs and plays what it can.
//
// Editor-set (public fields, set by MakeRollAndCleanPrefab): manager, Canvas, Camera, _joystick,
// levels, FinishAnimStartTime.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"

namespace game::rollandclean {

class RollAndCleanLevel;
class RollAndCleanMiniGameManager;

class RollAndCleanController final : public engine::Component {
public:
    static constexpr int kFinishScore = 100;
    static constexpr int kVibrationReleaseTarget = 45;

    static inline engine::Ref<RollAndCleanController> Instance;

    // Editor-set.
    engine::Ref<RollAndCleanMiniGameManager> manager;
    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<engine::Camera> Camera;
    engine::Ref<engine::Joystick> _joystick;
    std::vector<engine::Prefab> levels;
    float FinishAnimStartTime = 1.2f;

    void Init(int levelIndex);
    void OnDirtClean();

    // The number of pieces to exceed: finishPercent x dirtCount truncated toward zero (single
    // precision), at most pieces - 1 so that the pieces lying in the level can always finish it.
    static int TargetFor(float finishPercent, int dirtCount, int pieces);

    const engine::Ref<RollAndCleanLevel>& CurrentLevel() const { return _currentLevel; }
    int TotalDirtCount() const { return _totalDirtCount; }
    int DirtCounter() const { return _dirtCounter; }
    int TargetDirtCleaned() const { return _targetDirtCleaned; }
    bool Finished() const { return _finished; }

protected:
    void Update() override;

private:
    void Finish();

    engine::Ref<RollAndCleanLevel> _currentLevel;
    int _totalDirtCount = 0;
    int _dirtCounter = 0;
    int _targetDirtCleaned = 0;
    int _vibrationCounter = 0;
    bool _finished = false;
};

}  // namespace game::rollandclean
