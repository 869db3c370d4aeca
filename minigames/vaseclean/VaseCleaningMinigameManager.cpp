/*
 * Ends the level from two running measures, the clumps knocked off and the texels showing the
 * glaze. Activation gathers the clumps and subscribes to them; after that, both a collected clump
 * and a physics step lead to CheckGameFinish, which finishes or starts a short wait that forgives
 * the clumps still missing. _finish is the latch they share: once it has begun, the step and the
 * check return at once.
 */
#include "minigames/vaseclean/VaseCleaningMinigameManager.h"

#include "core/haptics/VibrationManager.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "minigames/vaseclean/BrushController.h"
#include "minigames/vaseclean/CollideForceScript.h"

namespace game::vaseclean {

namespace {

// Climbs from the object to top and stops at the first one switched off by its own flag. The flag
// is tested before the comparison with top, so an inactive top also gives false; what lies above
// top is never looked at.
bool ActiveUpTo(const engine::GameObject& object, const engine::GameObject& top) {
    for (const engine::Transform* t = &object.transform(); t; t = t->Parent()) {
        if (!t->gameObject().ActiveSelf()) return false;
        if (&t->gameObject() == &top) return true;
    }
    return true;
}

}  // namespace

void VaseCleaningMinigameManager::SetBrushController(BrushController& brush) {
    _brushController = engine::Ref<BrushController>(brush);
}

int VaseCleaningMinigameManager::ColorCount() const {
    const engine::ColorCounter* counter = _color.Get();
    return counter ? counter->SolidCount(0) : 0;
}

void VaseCleaningMinigameManager::OnJustBeforeMiniGameActivated(int) {
    _dirts.clear();
    if (engine::GameObject* parent = _dirtsParent.Get()) {
        // The template is stored inactive, so activity is judged up to the parent, not in the
        // hierarchy: a clump whose own object or any object between it and the parent is
        // switched off is left out.
        for (CollideForceScript* dirt : parent->GetComponentsInChildren<CollideForceScript>(true)) {
            if (!ActiveUpTo(dirt->gameObject(), *parent)) continue;
            _dirts.emplace_back(*dirt);
            dirt->OnCollected.Subscribe(*this, [this] { OnDirtCollected(); });
        }
    } else {
        engine::log::Error("VaseCleaningMinigameManager: no dirts parent; the vase has no clumps");
    }
    if (!_color) engine::log::Error("VaseCleaningMinigameManager: no colour counter; the level cannot end");
    if (BrushController* brush = _brushController.Get())
        brush->Init();
    else
        engine::log::Error("VaseCleaningMinigameManager: no brush");
}

void VaseCleaningMinigameManager::OnJustAfterMiniGameDeActivated() {
    VibrationManager::StopAllHaptics();
}

void VaseCleaningMinigameManager::OnDirtCollected() {
    VibrationManager::Vibrate(HapticFeedbackTypes::LightImpact);
    ++_colllectedDirtCount;
    CheckGameFinish();
}

void VaseCleaningMinigameManager::FixedUpdate() {
    if (_finish.Begun()) return;
    // The mark moves one step at a time: if the count jumps from 0 to 12000, this step sets it to
    // 5000, the next to 10000, and then it rests, since 15000 is not reached.
    if (_lastColorSolid + static_cast<float>(kVibrationStep) <= static_cast<float>(ColorCount())) {
        _lastColorSolid += static_cast<float>(kVibrationStep);
        VibrationManager::Vibrate();
    }
    CheckGameFinish();
}

void VaseCleaningMinigameManager::CheckGameFinish() {
    if (_finish.Begun()) return;
    const int total = static_cast<int>(_dirts.size());
    const int colorCount = ColorCount();
    // At least, not equal: a clump collected after the fallback wait has raised the count to the
    // total takes it past the total. With no clumps the colour alone decides.
    if (_colllectedDirtCount >= total && colorCount > kFinishColorCount) {
        Finish();
        return;
    }
    // With 10 clumps 8 are enough, as 4 * 10 / 5 = 8.
    if (FallbackReached(_colllectedDirtCount, total) && colorCount > kFallbackColorCount && !_fallbackPending)
        StartFallbackWait();
}

void VaseCleaningMinigameManager::StartFallbackWait() {
    _fallbackPending = true;
    _waitGameCompleteTween =
        engine::TweenWrapper(engine::Tween::DelayedCall(gameObject(), kFallbackWaitSeconds,
                                                        [this] {
                                                            // Cleared before the check so that the check may
                                                            // start another wait: with the colour still between
                                                            // the two limits, the wait repeats until a physics
                                                            // step sees the count above the finish limit.
                                                            _fallbackPending = false;
                                                            _colllectedDirtCount = static_cast<int>(_dirts.size());
                                                            CheckGameFinish();
                                                        }),
                             gameObject());
}

void VaseCleaningMinigameManager::Finish() {
    if (engine::GameObject* outside = _vaseOutside.Get()) outside->SetActive(false);
    // The finish can come while a wait is running, for instance when the last clump falls off; its
    // callback must not run after that.
    _waitGameCompleteTween.Cancel(false);
    _fallbackPending = false;
    for (const engine::Ref<CollideForceScript>& dirt : _dirts)
        if (CollideForceScript* d = dirt.Get()) d->ThrowAway();
    _finish.Begin();
    if (engine::GameObject* confetti = _confetti.Get()) confetti->SetActive(true);
    VibrationManager::StopAllHaptics();
    GainScore(kFinishScore, FeedbackType::SmallFeedback);
    FinishOnce::FinishAfter(*this, kFinishDelaySeconds);
}

}  // namespace game::vaseclean
