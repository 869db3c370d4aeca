/*
 * Runs one round of toy cleaning, from choosing the level to paying out the score. The
 * before-activation hook instantiates the level and copies its rule into members; the
 * after-activation hook relies on that level for the camera, the input and the sucker models, so
 * it must run second. The paint watch does the counting, and its end event enters FinishGame. If
 * no level could be made, _currentLevelManager is empty and the later hooks skip their level
 * steps.
 */
#include "minigames/teddybear/TeddyBearMinigameManager.h"

#include <cstddef>

#include "core/game/GameManager.h"
#include "core/haptics/VibrationManager.h"
#include "core/tools/RewardedObjectManager.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "minigames/shared/mover/RelayInput.h"
#include "minigames/shared/paint/ChangeCounterBehaviour.h"
#include "minigames/shared/scene/LevelVariant.h"
#include "minigames/shared/toolset/ToolSetHandler.h"

namespace game::teddybear {

// The keys must run from 0 without a gap: GetPaintBias wraps by the map's size and then calls
// at(), which throws on a missing key.
TeddyBearMinigameManager::TeddyBearMinigameManager()
    : _levelIndexBiasMap{{0, 70000}, {1, 10000}, {2, 87000}, {3, 160000}, {4, 350000}, {5, 47500}} {}

// Level 7 wraps to row 1, so 10000 table texels become 10000 x 0.25 = 2500 on a 512 x 512 toy. The
// level template wraps by its own count: with three templates, level 4 pairs template 1 with row
// 4, a threshold of 87500.
float TeddyBearMinigameManager::GetPaintBias(int level) const {
    const int rows = static_cast<int>(_levelIndexBiasMap.size());
    const int row = stage::WrapVariant(level, rows);
    if (row != level)
        engine::log::Info("TeddyBearMinigameManager: variant {} takes the threshold of row {}", level, row);
    // The casts come before the division, because 262144 / 1048576 in integers would be 0.
    const float share = static_cast<float>(kToyTextureSize * kToyTextureSize) /
                        static_cast<float>(kTableTexture * kTableTexture);
    return static_cast<float>(_levelIndexBiasMap.at(row)) * share;
}

void TeddyBearMinigameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    if (game::ToolSetHandler* toolSet = ToolSetHandler.Get())
        toolSet->Initialize(*this);
    else
        engine::log::Error("TeddyBearMinigameManager: no tool picker; the strip is not offered");

    TeddyBearLevelManager* level = stage::InstantiateLevelVariant<TeddyBearLevelManager>(
        LevelPrefabs, minigameLevelIndex, transform(), "TeddyBearMinigameManager");
    _currentLevelManager = level ? engine::Ref<TeddyBearLevelManager>(*level) : engine::Ref<TeddyBearLevelManager>{};
    if (level) _currentLevelRule = level->levelRule;

    ChangeCounterBehaviour* watch = ChangeCounter.Get();
    if (watch && level) {
        if (engine::ChangeCounter* counter = watch->Counter.Get()) {
            counter->SetPaintable(_currentLevelRule.PaintableTexture.Get());
            counter->SetReference(_currentLevelRule.Texture);
        }
    } else if (!watch) {
        engine::log::Error("TeddyBearMinigameManager: no paint watch; the level cannot end");
    }
    _cleanedMaterial = _currentLevelRule.CleanedMaterial;
    _finishParticle = _currentLevelRule.FinishParticle;
    if (watch) watch->PaintValue = GetPaintBias(minigameLevelIndex);
    Instance = engine::Ref<TeddyBearMinigameManager>(*this);
}

void TeddyBearMinigameManager::HandleRewardedObject() {
    TeddyBearLevelManager* level = _currentLevelManager.Get();
    if (!level) return;
    for (const auto& model : level->ReplaceableObjects)
        if (engine::GameObject* go = model.Get()) go->SetActive(false);
    int selected = 0;
    if (RewardedObjectManager* store = GameManager::RewardedObjectManager().Get())
        selected = store->GetSelectedItem(GameType());
    const int count = static_cast<int>(level->ReplaceableObjects.size());
    // With three models a selection of 5 falls back to 0. An empty list also ends up here, so the
    // count is tested again before indexing.
    if (selected < 0 || selected >= count) {
        engine::log::Warn("TeddyBearMinigameManager: no sucker model {}; showing model 0", selected);
        selected = 0;
    }
    if (count > 0)
        if (engine::GameObject* model = level->ReplaceableObjects[static_cast<std::size_t>(selected)].Get())
            model->SetActive(true);
}

void TeddyBearMinigameManager::OnJustAfterMiniGameActivated() {
    TeddyBearLevelManager* level = _currentLevelManager.Get();
    if (level && level->Camera) {
        // The level's camera replaces the template's, which stops drawing.
        if (engine::Camera* previous = Camera.Get(); previous && previous != level->Camera.Get())
            previous->gameObject().SetActive(false);
        Camera = level->Camera;
        if (engine::Canvas* canvas = Canvas.Get()) canvas->SetWorldCamera(Camera.Get());
    }
    if (level) level->OnInitialize(InputManager);
    // The loop index serves as the picker's item id, and HandleRewardedObject indexes the same
    // list by the selected item, so the two numberings must match. A null model is skipped without
    // shifting the ids after it.
    if (game::ToolSetHandler* toolSet = ToolSetHandler.Get()) {
        if (level)
            for (int i = 0; i < static_cast<int>(level->ReplaceableObjects.size()) && i < 3; ++i)
                if (engine::GameObject* model = level->ReplaceableObjects[static_cast<std::size_t>(i)].Get())
                    toolSet->RegisterItemManually(engine::Ref<engine::Transform>(model->transform()), i, nullptr);
        toolSet->CheckItemsStatus();
    }
}

void TeddyBearMinigameManager::OnJustBeforeMiniGameDeActivated() {
    VibrationManager::StopContinuousHaptic();
    VibrationManager::StopAllHaptics();
    if (game::ToolSetHandler* toolSet = ToolSetHandler.Get()) toolSet->OnMiniGameDeActivated();
}

// Both timers start in this call, not one after the other, so the clean toy and the effect show
// for 1.5 - 1.0 = 0.5 s before the mini-game finishes.
void TeddyBearMinigameManager::FinishGame() {
    if (!_finish.Begin()) return;
    engine::Tween::DelayedCall(gameObject(), kCleanDelaySeconds, [this] {
        GainScore(kFinishScore, FeedbackType::SmallFeedback);
        DissolveMaterial();
        if (engine::GameObject* effect = _finishParticle.Get()) effect->SetActive(true);
        VibrationManager::Vibrate(HapticFeedbackTypes::Success);
    });
    FinishOnce::FinishAfter(*this, kFinishDelaySeconds);
}

// Swaps the material in one step, without a fade. The list is copied, changed in slot 0 and set
// back, so further slots keep their materials.
void TeddyBearMinigameManager::DissolveMaterial() {
    engine::MeshRenderer* toy = _currentLevelRule.PaintableObject.Get();
    if (!toy || !_cleanedMaterial) return;
    std::vector<std::shared_ptr<engine::Material>> materials = toy->SharedMaterials();
    if (materials.empty())
        materials.push_back(_cleanedMaterial);
    else
        materials[0] = _cleanedMaterial;
    toy->SetSharedMaterials(std::move(materials));
}

// Not guarded by _finish, so each call adds the score again.
void TeddyBearMinigameManager::Score() {
    GainScore(kFinishScore, FeedbackType::SmallFeedback);
}

}  // namespace game::teddybear
