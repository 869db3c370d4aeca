/*
 * Drives a level from a hose stage to a vacuum stage and then to the finish, with timed callbacks
 * between the steps. The level record copied before activation is what the later steps read, so it
 * has to be filled before the hose is subscribed to. The hose's event leads to the switch, and the
 * vacuum calls back through Instance to end the run. References are checked at each use, so a
 * missing part skips its own step and the others still run.
 */
#include "minigames/deepcleaning/DeepCleaningMinigameManager.h"

#include <optional>

#include "core/haptics/VibrationManager.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "minigames/shared/scene/LevelVariant.h"

namespace game::deepcleaning {

void DeepCleaningMinigameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    // The count guard keeps an empty template list out of the wrap. With 3 templates, index 4
    // plays template 1 and is logged, while index 2 plays itself silently.
    const int count = static_cast<int>(LevelPrefabs.size());
    if (count > 0 && stage::WrapVariant(minigameLevelIndex, count) != minigameLevelIndex)
        engine::log::Info("DeepCleaningMinigameManager: variant {} plays level template {}",
                          minigameLevelIndex, stage::WrapVariant(minigameLevelIndex, count));
    DeepCleaningLevel* level = stage::InstantiateLevelVariant<DeepCleaningLevel>(
        LevelPrefabs, minigameLevelIndex, transform(), "DeepCleaningMinigameManager");
    // Without a level the record keeps its empty references, which the checks below and in the
    // later stages handle.
    if (level) _level = level->Record;

    if (engine::ColorCounter* counter = ColorCounter.Get())
        counter->SetPaintable(_level.PaintableTexture.Get());
    else
        engine::log::Error("DeepCleaningMinigameManager: no colour counter; the vacuum stage cannot end");
    if (VacuumController* vacuum = _level._vacuumController.Get()) vacuum->SetColorCounter(ColorCounter);
    Instance = engine::Ref<DeepCleaningMinigameManager>(*this);
}

void DeepCleaningMinigameManager::OnJustAfterMiniGameActivated() {
    if (HoseController* hose = _level._hoseController.Get())
        hose->JobDone.Subscribe(*this, [this] {
            engine::Tween::DelayedCall(gameObject(), kSwitchDelaySeconds, [this] { SwitchToVacuum(); });
        });
    else
        engine::log::Error("DeepCleaningMinigameManager: no hose; the hose stage cannot end");
}

void DeepCleaningMinigameManager::SwitchToVacuum() {
    ++_stageSwitches;
    VibrationManager::Vibrate(HapticFeedbackTypes::Success);
    if (HoseController* hose = _level._hoseController.Get()) hose->DisableHose();
    if (VacuumController* vacuum = _level._vacuumController.Get()) vacuum->gameObject().SetActive(true);
    // The hose's input goes off before the vacuum's comes on, so the two are not active together.
    if (engine::GameObject* input = _level._hoseInput.Get()) input->SetActive(false);
    if (engine::GameObject* input = _level._vacuumInput.Get()) input->SetActive(true);
}

void DeepCleaningMinigameManager::FinishGame() {
    if (!_finish.Begin()) return;
    // Both delays count from the same call, not from each other: the clean fabric shows at 1.0 s
    // and the game ends at 1.5 s, half a second later. Cancelling vibrations in the first callback
    // also keeps it from cutting off the success haptic of the second.
    engine::Tween::DelayedCall(gameObject(), kCleanDelaySeconds, [this] {
        GainScore(kFinishScore, FeedbackType::SmallFeedback);
        if (engine::GameObject* effect = _level.FinishParticle.Get()) effect->SetActive(true);
        if (engine::MeshRenderer* fabric = _level.PaintableMeshRenderer.Get();
            fabric && _level.CleanedMaterial)
            fabric->SetSharedMaterial(_level.CleanedMaterial);
        if (VacuumController* vacuum = _level._vacuumController.Get()) vacuum->Dispose();
        CancelVibrations();
    });
    engine::Tween::DelayedCall(gameObject(), kFinishDelaySeconds, [this] {
        VibrationManager::Vibrate(HapticFeedbackTypes::Success);
        FinishMiniGame(true, std::nullopt);
    });
}

void DeepCleaningMinigameManager::CancelVibrations() {
    VibrationManager::StopContinuousHaptic();
    VibrationManager::StopAllHaptics();
}

void DeepCleaningMinigameManager::Score() {
    GainScore(kFinishScore, FeedbackType::SmallFeedback);
}

}  // namespace game::deepcleaning
