#include "minigames/steerwheelclean/SteeringWheelMinigameManager.h"

#include <cstddef>

#include "core/game/GameManager.h"
#include "core/haptics/VibrationManager.h"
#include "core/tools/RewardedObjectManager.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "minigames/shared/toolset/ToolSetHandler.h"

namespace game::steerwheelclean {

void SteeringWheelMinigameManager::OnJustBeforeMiniGameActivated(int) {
    Instance = engine::Ref<SteeringWheelMinigameManager>(*this);
    if (game::ToolSetHandler* toolSet = ToolSetHandler.Get())
        toolSet->Initialize(*this);
    else
        engine::log::Error("SteeringWheelMinigameManager: no tool picker; the strip is not offered");
}

void SteeringWheelMinigameManager::HandleRewardedObject() {
    for (const auto& tool : Tools)
        if (engine::GameObject* go = tool.Get()) go->SetActive(false);

    int selected = 0;
    if (RewardedObjectManager* store = GameManager::RewardedObjectManager().Get())
        selected = store->GetSelectedItem(GameType());
    else
        engine::log::Error("SteeringWheelMinigameManager: no tool store; showing cloth 0");

    const auto toolAt = [this](int index) -> engine::GameObject* {
        return index >= 0 && index < static_cast<int>(Tools.size()) ? Tools[static_cast<std::size_t>(index)].Get()
                                                                    : nullptr;
    };
    engine::GameObject* tool = toolAt(selected);
    if (!tool && selected != 0) {
        engine::log::Warn("SteeringWheelMinigameManager: no cloth model for tool {}; showing cloth 0", selected);
        tool = toolAt(0);
    }
    if (tool)
        tool->SetActive(true);
    else
        engine::log::Error("SteeringWheelMinigameManager: no cloth model 0");
}

void SteeringWheelMinigameManager::OnJustAfterMiniGameActivated() {
    if (game::ToolSetHandler* toolSet = ToolSetHandler.Get()) toolSet->CheckItemsStatus();
}

void SteeringWheelMinigameManager::OnJustBeforeMiniGameDeActivated() {
    VibrationManager::StopContinuousHaptic();
    VibrationManager::StopAllHaptics();
    if (game::ToolSetHandler* toolSet = ToolSetHandler.Get()) toolSet->OnMiniGameDeActivated();
}

void SteeringWheelMinigameManager::FinishGame() {
    // Once per run: a second call would pay the wheel again.
    if (_finishing) return;
    _finishing = true;
    engine::Tween::DelayedCall(gameObject(), kPayoutDelaySeconds, [this] {
        GainScore(kFinishScore, FeedbackType::SmallFeedback);
        if (engine::GameObject* effect = FinishParticle.Get()) effect->SetActive(true);
        if (engine::Animator* animator = FinishAnimator.Get()) animator->SetEnabled(true);
    });
    engine::Tween::DelayedCall(gameObject(), kFinishDelaySeconds, [this] {
        VibrationManager::Vibrate(HapticFeedbackTypes::Success);
        FinishMiniGame(true, std::nullopt);
    });
}

}  // namespace game::steerwheelclean
