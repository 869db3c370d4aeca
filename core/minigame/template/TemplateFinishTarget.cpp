/*
 * Turns the first click into the end of the mini-game and animates the target around it. Enabling
 * starts the pulse, disabling or a tap kills it, and the tapped flag blocks both a second finish
 * and a new pulse.
 */
#include "core/minigame/template/TemplateFinishTarget.h"

#include "core/minigame/MiniGameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"

namespace game {

namespace {
constexpr float kPulseScale = 1.08f;
constexpr float kPulseSeconds = 0.6f;
constexpr float kPopScale = 1.3f;
constexpr float kPopSeconds = 0.12f;
}  // namespace

void TemplateFinishTarget::OnEnable() {
    if (_tapped) return;
    // A pulse killed halfway leaves its scale behind; restarting from 1.05, say, would swing only
    // between 1.05 and 1.08.
    transform().SetLocalScale(engine::Vector3::one);
    _pulse = engine::Tween::Scale(transform(), engine::Vector3::one * kPulseScale, kPulseSeconds)
                 .SetEase(engine::Ease::InOutSine)
                 .SetLoops(-1, engine::LoopType::Yoyo);
}

void TemplateFinishTarget::OnDisable() {
    engine::Tween::Kill(_pulse);
}

void TemplateFinishTarget::OnPointerClick(const engine::PointerEventPtr& /*eventData*/) {
    if (_tapped) return;
    auto* miniGame = gameObject().GetComponentInParent<MiniGameManager>();
    if (!miniGame) {
        engine::log::Error("TemplateFinishTarget: no mini-game above the tap target");
        return;
    }
    _tapped = true;
    // Pulse and pop drive the same scale, so the endless one must end first. The pop takes 2 x
    // 0.12 = 0.24 s, within the host's 0.5 s delay.
    engine::Tween::Kill(_pulse);
    engine::Tween::Scale(transform(), engine::Vector3::one * kPopScale, kPopSeconds)
        .SetEase(engine::Ease::OutQuad)
        .SetLoops(2, engine::LoopType::Yoyo);
    miniGame->FinishMiniGame(true, {});
}

}  // namespace game
