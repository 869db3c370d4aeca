/*
 * Runs one level from set-up to the end screen. Init instantiates the level, registers the skins,
 * activates it and then starts the roller. After that the run is driven by events: CleanerTrigger
 * calls OnDirtClean for each piece taken, and the count is compared with the target fixed in Init.
 * Finish starts the closing task, which reads the manager reference again after its wait.
 */
#include "minigames/rollandclean/RollAndCleanController.h"

#include <climits>
#include <cstddef>

#include "core/haptics/VibrationManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tasks/Tasks.h"
#include "minigames/rollandclean/RollAndCleanLevel.h"
#include "minigames/rollandclean/RollAndCleanMiniGameManager.h"
#include "minigames/rollandclean/RollerController.h"
#include "minigames/rollandclean/surfacewalker/PlayerMovement.h"
#include "minigames/shared/scene/LevelVariant.h"
#include "minigames/shared/toolset/ToolSetHandler.h"

namespace game::rollandclean {

namespace {

// Dirt pieces still lying under `parent`: its children with a box collider.
int LyingPieces(const engine::Transform& parent) {
    int count = 0;
    // Looks at direct children only, the same parent test CleanerTrigger::IsDirt makes, so pieces
    // nested deeper are neither counted nor picked up.
    for (const engine::Transform* child : parent.Children())
        if (child->gameObject().GetComponent<engine::BoxCollider>()) ++count;
    return count;
}

engine::Task FinishTask(RollAndCleanController& controller, RollAndCleanLevel& level, float wait) {
    // Pieces already picked up were moved under the roller's trigger, so hiding the dirt parent
    // leaves them visible.
    if (engine::Transform* dirt = level.DirtsParent().Get()) dirt->gameObject().SetActive(false);
    if (RollerController* roller = level.RollerController().Get()) roller->Control_DeActivate();
    level.FinishAnimation();
    if (auto* manager = controller.manager.Get())
        manager->GainScore(RollAndCleanController::kFinishScore, FeedbackType::SmallFeedback);
    co_await engine::WaitForSeconds(wait);
    if (auto* manager = controller.manager.Get()) manager->FinishMiniGame(true, std::nullopt);
}

}  // namespace

void RollAndCleanController::Init(int levelIndex) {
    // Must come before the level exists: CleanerTrigger::OnEnable copies Instance, and a null copy
    // would make it ignore all dirt.
    Instance = engine::Ref<RollAndCleanController>(*this);
    RollAndCleanLevel* level = stage::InstantiateLevelVariant<RollAndCleanLevel>(levels, levelIndex, transform(),
                                                                                  "RollAndCleanController");
    if (!level) return;
    engine::GameObject& instance = level->gameObject();
    const int index = stage::WrapVariant(levelIndex, static_cast<int>(levels.size()));
    _currentLevel = engine::Ref<RollAndCleanLevel>(*level);

    ToolSetHandler* toolSet = manager ? manager->ToolSetHandler().Get() : nullptr;
    if (toolSet) {
        toolSet->Initialize(*manager);
        toolSet->RegisterItemManually(level->Items0(), 0, nullptr);
        toolSet->RegisterItemManually(level->Items1(), 1, nullptr);
        toolSet->RegisterItemManually(level->Items2(), 2, nullptr);
        toolSet->CheckItemsStatus();
    } else {
        engine::log::Error("RollAndCleanController: no tool picker; the roller keeps its first skin");
    }
    instance.SetActive(true);

    _totalDirtCount = level->DirtCount();
    const int pieces = level->DirtsParent() ? LyingPieces(*level->DirtsParent()) : 0;
    _targetDirtCleaned = TargetFor(level->FinishPercent(), level->DirtCount(), pieces);
    // The raw share is computed again to see whether the cap lowered it: 0.9 of 30 with 20 pieces
    // gives 27 against a target of 19, which warns.
    if (_targetDirtCleaned < static_cast<int>(level->FinishPercent() * static_cast<float>(level->DirtCount())))
        engine::log::Warn(
            "RollAndCleanController: level {} asks for more of its {} dirt pieces than it holds; its last piece "
            "finishes it",
            index, pieces);

    if (RollerController* roller = level->RollerController().Get()) {
        roller->Init(_joystick);
        roller->Control_Activate();
    } else {
        engine::log::Error("RollAndCleanController: level {} has no roller", index);
    }
    if (pieces == 0) {
        engine::log::Error("RollAndCleanController: level {} has no dirt pieces; it finishes at once", index);
        Finish();
    }
}

int RollAndCleanController::TargetFor(float finishPercent, int dirtCount, int pieces) {
    // Kept in float on purpose: 0.9f x 30 rounds to 27.0f, while a double product would be
    // 26.9999993 and truncate to 26.
    const float share = finishPercent * static_cast<float>(dirtCount);
    const int target = static_cast<int>(share);
    return target >= pieces ? pieces - 1 : target;
}

void RollAndCleanController::Update() {
    // Wraps before INT_MAX because signed overflow is undefined; the haptic then waits 45 frames
    // again.
    _vibrationCounter = _vibrationCounter >= INT_MAX - 1 ? 0 : _vibrationCounter + 1;
}

void RollAndCleanController::OnDirtClean() {
    _dirtCounter += 1;
    if (_vibrationCounter >= kVibrationReleaseTarget) {
        VibrationManager::Vibrate(HapticFeedbackTypes::LightImpact);
        _vibrationCounter = 0;
    }
    // Strictly more: a target of 27 finishes on the 28th piece. Later pick-ups get here too and
    // are stopped by _finished.
    if (_dirtCounter > _targetDirtCleaned) Finish();
}

void RollAndCleanController::Finish() {
    if (_finished) return;
    _finished = true;
    RollAndCleanLevel* level = _currentLevel.Get();
    if (!level) return;
    engine::StartTask(*this, FinishTask(*this, *level, FinishAnimStartTime));
}

}  // namespace game::rollandclean
