/*
 * Runs one level from the camera glide to the closing sweep by chaining callbacks: the end of the
 * camera's turn lets the eraser in, the eraser's finish starts the sweep, and the sweep's end
 * raises OnFinish. Initialize must come before BeginCameraMove, which uses the stored camera.
 */
#include "minigames/cleanclassroom/EraseDeskLevelManager.h"

#include "engine/tween/Tween.h"
#include "minigames/cleanclassroom/EraseDeskEraserBehaviour.h"
#include "minigames/cleanclassroom/EraseDeskInputManager.h"

namespace game::cleanclassroom {

void EraseDeskLevelManager::Initialize(const engine::Ref<engine::Camera>& camera, EraseDeskInputManager& input) {
    _camera = camera;
    if (EraseDeskEraserBehaviour* eraser = Eraser.Get()) {
        eraser->Initialize(input);
        // Unsubscribing first keeps a single handler when Initialize is called again, so one
        // finish runs LevelFinished once.
        eraser->OnFinished.Unsubscribe(*this);
        eraser->OnFinished.Subscribe(*this, [this] { LevelFinished(); });
    }
}

void EraseDeskLevelManager::BeginCameraMove() {
    engine::Camera* camera = _camera.Get();
    const engine::Transform* target = TargetCameraTransform.Get();
    // Without a camera or a target there is no turn whose end could start the eraser, so it comes
    // in at once.
    if (!camera || !target) {
        if (EraseDeskEraserBehaviour* eraser = Eraser.Get()) eraser->SetReadyForScene();
        return;
    }
    engine::Tween::Move(camera->transform(), target->Position(), kCameraSeconds);
    engine::Tween::Rotate(camera->transform(), target->EulerAngles(), kCameraSeconds).SetOnComplete([this] {
        if (EraseDeskEraserBehaviour* eraser = Eraser.Get()) eraser->SetReadyForScene();
    });
}

void EraseDeskLevelManager::LevelFinished() {
    for (const auto& paintable : Paintables)
        if (engine::GameObject* go = paintable.Get()) go->SetActive(false);
    engine::GameObject* sweep = CleanParticle.Get();
    // With no sparkle to wait for, OnFinish is raised at once, still inside the eraser's drag
    // event.
    if (!sweep) {
        OnFinish.Raise();
        return;
    }
    sweep->SetActive(true);
    const EraseDeskEraserBehaviour* eraser = Eraser.Get();
    // A level without an eraser counts as a desk and sweeps along z.
    const bool board = eraser && eraser->EraserType == EraserType::BoardEraser;
    engine::TweenHandle move = board ? engine::Tween::MoveY(sweep->transform(), EndPositionForParticle, kSweepSeconds)
                                     : engine::Tween::MoveZ(sweep->transform(), EndPositionForParticle, kSweepSeconds);
    move.SetOnComplete([this] { OnFinish.Raise(); });
}

}  // namespace game::cleanclassroom
