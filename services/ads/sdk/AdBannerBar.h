#pragma once
// A loaded banner of the local ad SDK on the screen: a 320 x 50 bar with the text "Ad banner" at
// the banner's anchor (top, centre or bottom of the screen, left, centre or right), on an overlay
// canvas above the game (sorting order 1500, below a full-screen ad). It does not catch touches
// outside itself. Shown and hidden with its canvas; whoever made it destroys it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "services/ads/records/AdPosition.h"

namespace Vantora::Qarvel::Production {

class AdBannerBar final : public engine::Component {
public:
    static constexpr const char* Label = "Ad banner";

    static AdBannerBar& Create(AdPosition position, int width, int height);

    void SetShown(bool shown) {
        if (canvas) canvas->SetEnabled(shown);
    }
    bool IsShown() const { return canvas && canvas->Enabled(); }

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Text> labelText;
};

}  // namespace Vantora::Qarvel::Production
