/*
 * Runs one level from instantiation to the final report, with two coroutines at the ends and a
 * counter in between. Init creates the level, derives the film's fade step and starts Opening,
 * which hands the nozzle its camera and input once the start animation has had its time.
 * OnParticleCleaned then advances the count and the fade, and StartFinish launches FinishTask when
 * the count reaches the level's list size. Both coroutines keep a plain reference to the level
 * across their waits, so the level has to outlive them.
 */
#include "minigames/compressorcleaner/CompressorCleanerController.h"

#include <cstddef>

#include "core/haptics/VibrationManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/tasks/Tasks.h"
#include "engine/tween/Tween.h"
#include "minigames/compressorcleaner/CompressorCleanerLevel.h"
#include "minigames/compressorcleaner/CompressorCleanerMiniGameManager.h"
#include "minigames/compressorcleaner/MatColorAlphaChanger.h"
#include "minigames/compressorcleaner/ToolController.h"
#include "minigames/shared/scene/LevelVariant.h"
#include "minigames/shared/toolset/ToolSetHandler.h"

namespace game::compressorcleaner {

namespace {

// Tweens the camera's world pose to `pose` over `seconds`.
void MoveCamera(engine::Camera* camera, const engine::Transform& pose, float seconds, engine::Ease ease) {
    if (!camera) return;
    engine::Transform& t = camera->transform();
    engine::Tween::Move(t, pose.Position(), seconds).SetEase(ease);
    engine::Tween::Rotate(t, pose.EulerAngles(), seconds).SetEase(ease);
}

engine::Task Opening(CompressorCleanerController& controller, CompressorCleanerLevel& level) {
    if (engine::Transform* pose = level.CameraAnimParent().Get())
        MoveCamera(controller.MiniGameCamera.Get(), *pose, CompressorCleanerController::kCameraInSeconds,
                   engine::kDefaultEase);
    co_await engine::WaitForSeconds(0.1f);
    level.StartAnimation();
    // Nothing awaits the camera tween. With the default start wait of 1 s the nozzle comes in
    // after 0.1 + 1.1 = 1.2 s, while the 2 s camera move is still under way.
    co_await engine::WaitForSeconds(level.StartAnimWaitDuration() + 0.1f);
    if (ToolController* nozzle = level.ToolController().Get()) {
        nozzle->_cameraTransform = controller.MiniGameCamera ? engine::Ref<engine::Transform>(controller.MiniGameCamera->transform())
                                                             : engine::Ref<engine::Transform>{};
        nozzle->_inputHandler = controller._inputHandler;
        nozzle->Move();
    }
    if (auto* toolSet = controller._toolSetHandler.Get()) toolSet->CheckItemsStatus();
}

engine::Task FinishTask(CompressorCleanerController& controller, CompressorCleanerLevel& level) {
    if (auto* toolSet = controller._toolSetHandler.Get()) toolSet->OnMiniGameDeActivated();
    if (ToolController* nozzle = level.ToolController().Get()) nozzle->Stop();
    auto* manager = controller._manager.Get();
    if (manager) manager->GainScore(CompressorCleanerController::kFinishScore, FeedbackType::SmallFeedback);
    co_await engine::WaitForSeconds(0.7f);
    level.FinishAnimation();
    co_await engine::WaitForSeconds(level.FinishAnimWaitDuration());
    // The manager is looked up again because it may have gone away during the waits above.
    if ((manager = controller._manager.Get())) manager->FinishMiniGame(true, std::nullopt);
}

}  // namespace

void CompressorCleanerController::Init(int levelIndex) {
    Instance = engine::Ref<CompressorCleanerController>(*this);
    auto* level = stage::InstantiateLevelVariant<CompressorCleanerLevel>(_levels, levelIndex, transform(),
                                                                         "CompressorCleanerController");
    // Without a level no opening starts and _currentLevel stays empty, so later piece reports stop
    // after the haptic and the count.
    if (!level) return;
    engine::GameObject& instance = level->gameObject();
    const int index = stage::WrapVariant(levelIndex, static_cast<int>(_levels.size()));
    _currentLevel = engine::Ref<CompressorCleanerLevel>(*level);

    if (auto* toolSet = _toolSetHandler.Get()) {
        if (auto* manager = _manager.Get()) toolSet->Initialize(*manager);
        // The variant number is also the slot in the level's tool array, which holds exactly three
        // entries.
        for (int variant = 0; variant < 3; ++variant)
            toolSet->RegisterItemManually(level->Tools()[static_cast<std::size_t>(variant)], variant, nullptr);
    } else {
        engine::log::Error("CompressorCleanerController: no tool picker; the first nozzle is used");
    }

    instance.SetActive(true);
    const auto pieces = static_cast<int>(level->ParticleList().size());
    // The film is initialised before its alpha is read. A level without a film keeps a start alpha
    // of 0, and the run goes on without a fade.
    if (MatColorAlphaChanger* film = level->BigDirt().Get()) {
        film->OnInit();
        _bigDirtStartAlpha = film->GetColor().a;
    }
    // Returning here also keeps the division below from seeing zero pieces.
    if (pieces == 0) {
        engine::log::Error("CompressorCleanerController: level {} lists no dirt pieces; it finishes at once", index);
        StartFinish();
        return;
    }
    _alphaPercent = _bigDirtStartAlpha / static_cast<float>(pieces);
    engine::StartTask(*this, Opening(*this, *level));
}

void CompressorCleanerController::OnParticleCleaned() {
    VibrationManager::Vibrate(HapticFeedbackTypes::HeavyImpact);
    _cleanParticleCounter += 1;
    CompressorCleanerLevel* level = _currentLevel.Get();
    if (!level) return;
    // With a start alpha of 0.8 and 10 pieces the step is 0.08: the first piece gives 0.8 - 0.08 *
    // 3 = 0.56, the eighth gives 0, and the clamp holds 0 for the last two.
    if (MatColorAlphaChanger* film = level->BigDirt().Get())
        film->SetTargetAlpha(engine::Mathf::Clamp01(
            _bigDirtStartAlpha - _alphaPercent * static_cast<float>(_cleanParticleCounter + 2)));
    if (_cleanParticleCounter >= static_cast<int>(level->ParticleList().size())) StartFinish();
}

void CompressorCleanerController::StartFinish() {
    if (_finishing) return;
    // Set before the task starts, so a report arriving during the finish waits returns above.
    _finishing = true;
    if (CompressorCleanerLevel* level = _currentLevel.Get()) engine::StartTask(*this, FinishTask(*this, *level));
}

void CompressorCleanerController::MoveCameraToStart() {
    if (engine::Transform* start = CameraStartTransform.Get())
        MoveCamera(MiniGameCamera.Get(), *start, kCameraBackSeconds, engine::Ease::InOutCubic);
}

}  // namespace game::compressorcleaner
