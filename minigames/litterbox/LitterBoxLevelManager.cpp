/*
 * Keeps the scoop idle while the intro clip moves it, then hands control over. Start enables the
 * animator; the clip's end event comes back through OnAnimationEvent to OnAnimationEnd. Without an
 * animator, Start takes that last step itself.
 */
#include "minigames/litterbox/LitterBoxLevelManager.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "minigames/litterbox/PoopScoopController.h"

namespace game::litterbox {

void LitterBoxLevelManager::Awake() {
    _animator = engine::Ref<engine::Animator>(gameObject().GetComponent<engine::Animator>());
}

void LitterBoxLevelManager::Start() {
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetEnabled(true);
    } else {  // no intro to wait for: the scoop starts at once
        engine::log::Warn("LitterBoxLevelManager: no intro animator; the scoop starts at once");
        OnAnimationEnd();
    }
}

void LitterBoxLevelManager::OnAnimationEnd() {
    // Switched off before the scoop is enabled, so the clip no longer writes the model's height.
    if (engine::Animator* animator = _animator.Get()) animator->SetEnabled(false);
    if (PoopScoopController* scoop = _controller.Get())
        scoop->SetEnabled(true);
    else
        engine::log::Error("LitterBoxLevelManager: no scoop to start");
}

void LitterBoxLevelManager::OnAnimationEvent(std::string_view function, std::string_view) {
    if (function == kEndEvent) OnAnimationEnd();
}

}  // namespace game::litterbox
