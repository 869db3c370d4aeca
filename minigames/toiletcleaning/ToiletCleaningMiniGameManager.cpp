/*
 * Runs the level from bottle to brush to ending. Activation prepares the picker and the animator
 * and subscribes SwitchToBrush to the bottle's JobDone; that switch swaps the tools and their
 * input objects, and the brush later reaches FinishGame through Instance. The outro, the score and
 * a delayed FinishMiniGame follow. A missing picker, bottle or brush is logged and its step
 * skipped.
 */
#include "minigames/toiletcleaning/ToiletCleaningMiniGameManager.h"

#include "core/haptics/VibrationManager.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "minigames/shared/toolset/StoredTool.h"
#include "minigames/shared/toolset/ToolSetHandler.h"
#include "minigames/toiletcleaning/GlimmexController.h"
#include "minigames/toiletcleaning/ToiletBrushController.h"

namespace game::toiletcleaning {

namespace {
constexpr const char* kOwner = "ToiletCleaningMiniGameManager";
}

void ToiletCleaningMiniGameManager::SetBrush(ToiletBrushController& brush) {
    _toiletBrushController = engine::Ref<ToiletBrushController>(brush);
}

void ToiletCleaningMiniGameManager::SetGlimmex(GlimmexController& glimmex) {
    _glimmexController = engine::Ref<GlimmexController>(glimmex);
}

void ToiletCleaningMiniGameManager::OnJustBeforeMiniGameActivated(int) {
    if (game::ToolSetHandler* toolSet = ToolSetHandler.Get())
        toolSet->Initialize(*this);
    else
        engine::log::Error("{}: no tool picker; the strip is not offered", kOwner);
    _animator = engine::Ref<engine::Animator>(gameObject().GetComponent<engine::Animator>());
    // ToiletBrushController::FinishBrush finds the manager through this; were it unset, the brush
    // would finish without ending the level.
    Instance = engine::Ref<ToiletCleaningMiniGameManager>(*this);
}

void ToiletCleaningMiniGameManager::HandleRewardedObject() {
    // The bottle picks the pair (the stored variant, or pair 0 when that one has no bottle), and
    // the brush of the same pair shows with it, so the two tools always match.
    std::vector<engine::Ref<engine::GameObject>> bottles;
    // Bottles are collected in the order of _tools, so the index ShowStoredTool returns also
    // selects the matching brush. The brushes are hidden here because ShowStoredTool is given only
    // the bottles.
    for (const ToolSet& set : _tools) {
        bottles.push_back(set.Glimmex);
        if (engine::GameObject* brush = set.Brush.Get()) brush->SetActive(false);
    }
    const int shown = ShowStoredTool(bottles, GameType(), kOwner);
    // A negative result is no usable index; the brushes all stay hidden.
    if (shown < 0) return;
    if (engine::GameObject* brush = _tools[static_cast<std::size_t>(shown)].Brush.Get())
        brush->SetActive(true);
    else
        engine::log::Error("{}: no brush for tool {}", kOwner, shown);
}

void ToiletCleaningMiniGameManager::OnJustAfterMiniGameActivated() {
    if (game::ToolSetHandler* toolSet = ToolSetHandler.Get()) toolSet->CheckItemsStatus();
    if (GlimmexController* glimmex = _glimmexController.Get())
        glimmex->JobDone.Subscribe(*this, [this] { SwitchToBrush(); });
    else
        engine::log::Error("{}: no cleaner bottle; the level cannot end", kOwner);
}

void ToiletCleaningMiniGameManager::OnJustBeforeMiniGameDeActivated() {
    if (game::ToolSetHandler* toolSet = ToolSetHandler.Get()) toolSet->OnMiniGameDeActivated();
}

void ToiletCleaningMiniGameManager::SwitchToBrush() {
    VibrationManager::Vibrate(HapticFeedbackTypes::Success);
    if (GlimmexController* glimmex = _glimmexController.Get()) glimmex->Outro();
    if (ToiletBrushController* brush = _toiletBrushController.Get()) {
        brush->SetEnabled(true);
        brush->Activate();
    } else {
        engine::log::Error("{}: no toilet brush; the level cannot end", kOwner);
    }
    // The bottle's surface goes before the brush's comes, so the two are never active together and
    // a touch has one receiver.
    if (engine::GameObject* input = _glimmexInput.Get()) input->SetActive(false);
    if (engine::GameObject* input = _brushInput.Get()) input->SetActive(true);
}

void ToiletCleaningMiniGameManager::FinishGame() {
    // Guards the score and the delayed finish: a second call would otherwise add 100 again and
    // schedule another FinishMiniGame.
    if (!_finish.Begin()) return;
    if (engine::Animator* animator = _animator.Get()) animator->Play(kOutroState);
    GainScore(kScore, FeedbackType::SmallFeedback);
    engine::Tween::DelayedCall(gameObject(), kFinishDelaySeconds, [this] {
        VibrationManager::Vibrate(HapticFeedbackTypes::Success);
        FinishMiniGame(true, std::nullopt);
    });
}

// Does not pass through _finish, so each call adds another 100.
void ToiletCleaningMiniGameManager::Score() {
    GainScore(kScore, FeedbackType::SmallFeedback);
}

}  // namespace game::toiletcleaning
