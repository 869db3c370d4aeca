/*
 * Runs the sink game from tool choice to finish. The selected plunger reports strokes through its
 * event, the manager counts them, and the last one needed starts the finish animation, whose own
 * event ends the game. Plunger swaps replace the stroke subscription but leave the count alone.
 */
#include "minigames/pumpthesink/PumpTheSinkMinigameManager.h"

#include <cstddef>

#include "core/game/GameManager.h"
#include "core/haptics/VibrationManager.h"
#include "core/tools/RewardedObjectManager.h"
#include "core/util/AnimEventTriggerDetector.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "minigames/pumpthesink/Plunger.h"
#include "minigames/pumpthesink/PumpTheSinkInput.h"
#include "minigames/shared/toolset/ToolSetHandler.h"

namespace game::pumpthesink {

void PumpTheSinkMinigameManager::OnJustAfterMiniGameActivated() {
    if (game::ToolSetHandler* toolSet = ToolSetHandler.Get()) {
        toolSet->Initialize(*this);
        _objectChanged = toolSet->OnObjectChanged.Subscribe([this] { HandlePlunger(); });
        toolSet->CheckItemsStatus();
    } else {
        engine::log::Error("PumpTheSinkMinigameManager: no tool picker; the strip is not offered");
    }
    HandlePlunger();

    _animatorEventHandler =
        engine::Ref<AnimEventTriggerDetector>(gameObject().GetComponent<AnimEventTriggerDetector>());
    if (AnimEventTriggerDetector* relay = _animatorEventHandler.Get())
        _finishEvent = relay->AnimEventOccuredNonParam.Subscribe([this] { FinishMiniGame(true, std::nullopt); });
    else
        engine::log::Error("PumpTheSinkMinigameManager: no animation-event relay; the sink never finishes");
}

void PumpTheSinkMinigameManager::OnJustBeforeMiniGameDeActivated() {
    if (game::ToolSetHandler* toolSet = ToolSetHandler.Get()) toolSet->OnMiniGameDeActivated();
}

void PumpTheSinkMinigameManager::HandlePlunger() {
    // Dropped before the lookup, so even when no plunger is found the previous one can no longer
    // add strokes.
    _plungerEnd.Reset();
    int selected = 0;
    if (RewardedObjectManager* store = GameManager::RewardedObjectManager().Get())
        selected = store->GetSelectedItem(GameType());
    // An index outside Tools, an empty slot and an object without a Plunger all give null, so they
    // share one fallback. With three tools, a selection of 5 gives null, is logged, and index 0 is
    // tried next.
    const auto plungerAt = [this](int index) -> Plunger* {
        if (index < 0 || index >= static_cast<int>(Tools.size())) return nullptr;
        engine::GameObject* tool = Tools[static_cast<std::size_t>(index)].Get();
        return tool ? tool->GetComponent<Plunger>() : nullptr;
    };
    Plunger* plunger = plungerAt(selected);
    if (!plunger && selected != 0) {
        engine::log::Warn("PumpTheSinkMinigameManager: no plunger for variant {}; using plunger 0", selected);
        plunger = plungerAt(0);
    }
    if (!plunger) {
        engine::log::Error("PumpTheSinkMinigameManager: no plunger to use");
        _plunger = {};
        return;
    }
    _plunger = engine::Ref<Plunger>(*plunger);
    _plungerEnd = plunger->ReachedEnd.Subscribe([this] { OnPlungerOneEnd(); });
    // Initialize comes first because PlayAnimInit plays the entry on the animator it stores; on
    // first use the reverse order would show the plunger without starting its entry.
    plunger->Initialize();
    plunger->PlayAnimInit();
    if (PumpTheSinkInput* input = Input.Get()) input->SetPlunger(_plunger);
}

void PumpTheSinkMinigameManager::OnPlungerOneEnd() {
    _plungedCount += 1;
    VibrationManager::Vibrate(HapticFeedbackTypes::HeavyImpact);
    // Strokes 1 and 2 leave through the count test, stroke 3 goes on and sets the flag, and stroke
    // 4 leaves through the flag, so the score is given once. The count and the haptic above still
    // run for late strokes.
    if (_plungedCount < kStrokesToClear || _gameFinished) return;
    GainScore(kFinishScore, FeedbackType::SmallFeedback);
    _gameFinished = true;
    if (Plunger* plunger = _plunger.Get()) plunger->Finish();
    VibrationManager::Vibrate(HapticFeedbackTypes::HeavyImpact);
    VibrationManager::Vibrate(HapticFeedbackTypes::HeavyImpact);
    // The game is not ended here: FinishMiniGame is called from the relay subscription made at
    // activation, once the animation raises its event.
    if (auto* animator = gameObject().GetComponent<engine::Animator>())
        animator->Play(kFinishState);
    else
        engine::log::Error("PumpTheSinkMinigameManager: no animator for the finish; the sink never finishes");
}

}  // namespace game::pumpthesink
