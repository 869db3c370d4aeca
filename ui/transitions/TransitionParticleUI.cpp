/*
 * Uses a tween as a plain timer: its steps do nothing and its end closes the screen. The wrapper
 * links the two hooks, holding the timer started by OnAfterOpen so that the next OnBeforeOpen can
 * cancel it.
 */
#include "ui/transitions/TransitionParticleUI.h"

#include "core/util/LTweenExtension.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace game {

void TransitionParticleUI::OnBeforeOpen(const std::any&) {
    _tweenWrapper.Cancel(false);
}

void TransitionParticleUI::OnAfterOpen(const std::any&) {
    engine::GameObject& host = gameObject();
    engine::TweenHandle timer = engine::Tween::Value(host, 0.0f, 1.0f, MaxParticleLifeTime(), [](float) {})
                                    .SetEase(engine::Ease::Linear)
                                    .SetIgnoreTimeScale()
                                    .SetOnComplete([self = engine::Ref<TransitionParticleUI>(this)] {
                                        // Empty if the component is gone by then, and nothing is
                                        // closed.
                                        if (self) self->Close();
                                    });
    _tweenWrapper = LTweenExtension::GetWrapped(timer, host);
}

}  // namespace game
