#pragma once
// A full-screen fade: when it opens, its image fades from alpha 0 to 230/255 in 0.3 s (keeping the
// image's colour) and raises ImageShown; it then stays until CloseYourself() fades it from 230/255
// back to 0 in 0.3 s and closes it. Both fades run in unscaled time and each cancels the other
// (without its completion), so CloseYourself during the fade-in fades out from 230/255.
//
// Editor-set field (scene builder code): the image.

#include <utility>

#include "core/util/TweenWrapper.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "ui/transitions/TweenTrasitionUI.h"

namespace game {

class AlphaTweenTransitionUI final : public TweenTrasitionUI {
public:
    static constexpr float kShownAlpha = 0.9019608f;  // 230 / 255
    static constexpr float kFadeSeconds = 0.3f;

    engine::Event<> ImageShown;

    void CloseYourself();

    void SetImage(engine::Ref<engine::Image> image) { _image = std::move(image); }

protected:
    void OnAfterOpen(const std::any& parameters) override;

private:
    void Fade(float from, float to, std::function<void()> onEnd);

    engine::Ref<engine::Image> _image;
    TweenWrapper _alphaTween;
};

}  // namespace game
