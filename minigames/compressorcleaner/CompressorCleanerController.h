#pragma once
// The compressor-cleaner run.
//
// - Init(levelIndex): Instance = this; the level template at levelIndex mod (number of levels) is
//   instantiated under this object; the three nozzle models are registered with the tool picker
//   as variants 0..2; the level is activated, the dust film initialised, and its alpha step is the
//   start alpha / (number of listed pieces). Then the opening task: the camera tweens to the
//   level's play pose (2 s), 0.1 s, the level's start trigger, the start wait + 0.1 s, the nozzle
//   gets the camera and the drag handler and comes in (ToolController::Move), and the picker
//   shows the stored choice.
// - OnParticleCleaned (a listed piece reached zero health): a heavy haptic; k = pieces cleaned;
//   the dust film's target alpha = clamp01(start alpha - step x (k + 2)) (clear two pieces before
//   the last); at k >= the number of listed pieces, the finish task.
// - Finish task (once): the picker's strip closes, the nozzle stops and shrinks (then the camera
//   returns to CameraStartTransform in 1.3 s, in-out cubic), +200 (SmallFeedback), 0.7 s, the
//   level's finish trigger, the finish wait, FinishMiniGame(true).
//
// Choices
// - A level without listed dirt pieces has nothing to clean and no alpha step: it is refused at
//   Init (logged as an error) and the run finishes at once, so the level still ends.
// - The finish starts once, even if more pieces report than are listed.
//
// Editor-set (public fields, set by MakeCompressorCleanerPrefab).

#include <vector>

#include "core/input/DragInputHandler.h"
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace game {
class ToolSetHandler;
}

namespace game::compressorcleaner {

class CompressorCleanerLevel;
class CompressorCleanerMiniGameManager;

class CompressorCleanerController final : public engine::Component {
public:
    static constexpr int kFinishScore = 200;
    static constexpr float kCameraInSeconds = 2.0f;
    static constexpr float kCameraBackSeconds = 1.3f;

    static inline engine::Ref<CompressorCleanerController> Instance;

    // Editor-set.
    engine::Ref<CompressorCleanerMiniGameManager> _manager;
    engine::Ref<engine::Camera> MiniGameCamera;
    engine::Ref<engine::Canvas> MiniGameCanvas;
    engine::Ref<engine::Transform> CameraStartTransform;
    engine::Ref<DragInputHandler> _inputHandler;
    engine::Ref<game::ToolSetHandler> _toolSetHandler;
    std::vector<engine::Prefab> _levels;

    void Init(int levelIndex);
    void OnParticleCleaned();
    void MoveCameraToStart();

    const engine::Ref<CompressorCleanerLevel>& CurrentLevel() const { return _currentLevel; }
    int CleanParticleCounter() const { return _cleanParticleCounter; }
    float BigDirtStartAlpha() const { return _bigDirtStartAlpha; }
    bool Finishing() const { return _finishing; }

private:
    void StartFinish();

    engine::Ref<CompressorCleanerLevel> _currentLevel;
    int _cleanParticleCounter = 0;
    float _bigDirtStartAlpha = 0.0f;
    float _alphaPercent = 0.0f;
    bool _finishing = false;
};

}  // namespace game::compressorcleaner
