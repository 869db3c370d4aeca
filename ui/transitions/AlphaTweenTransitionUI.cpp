/*
 * Runs both fades through Fade, which differ just in their alpha range and in what happens at the
 * end: opening raises ImageShown, CloseYourself closes the screen. The single tween wrapper
 * ensures that one fade at a time drives the image.
 */
#include "ui/transitions/AlphaTweenTransitionUI.h"

#include "core/util/LTweenExtension.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace game {

void AlphaTweenTransitionUI::OnAfterOpen(const std::any&) {
    Fade(0.0f, kShownAlpha, [self = engine::Ref<AlphaTweenTransitionUI>(this)] {
        if (self) self->ImageShown.Raise();
    });
}

void AlphaTweenTransitionUI::CloseYourself() {
    Fade(kShownAlpha, 0.0f, [self = engine::Ref<AlphaTweenTransitionUI>(this)] {
        if (self) self->Close();
    });
}

void AlphaTweenTransitionUI::Fade(float from, float to, std::function<void()> onEnd) {
    // False drops the old fade's end callback. Otherwise closing during the fade-in would raise
    // ImageShown just as the fade-out begins.
    _alphaTween.Cancel(false);
    engine::GameObject& host = gameObject();
    engine::TweenHandle fade = engine::Tween::Value(host, from, to, kFadeSeconds,
                                                    [image = _image](float alpha) {
                                                        // The image is looked up at each step, so a missing
                                                        // one is skipped, and the end callback still runs.
                                                        if (auto* target = image.Get()) {
                                                            engine::Color color = target->color();
                                                            color.a = alpha;
                                                            target->SetColor(color);
                                                        }
                                                    })
                                   .SetEase(engine::Ease::Linear)
                                   .SetIgnoreTimeScale()
                                   .SetOnComplete(std::move(onEnd));
    _alphaTween = LTweenExtension::GetWrapped(fade, host);
}

}  // namespace game
