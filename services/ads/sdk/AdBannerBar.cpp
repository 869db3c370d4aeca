/*
 * Builds the banner bar as a small object tree. Create turns the requested position into an
 * anchor, makes the canvas, hangs a coloured bar with a centred text under it and puts the
 * component on the canvas's own root object. That root is therefore what the owner destroys, and
 * the canvas reference kept here is what SetShown switches.
 */
#include "services/ads/sdk/AdBannerBar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/root/StandInScreen.h"

namespace Vantora::Qarvel::Production {
namespace {

engine::Vector2 Anchor(AdPosition position) {
    switch (position) {
        case AdPosition::TopLeft:
            return {0, 1};
        case AdPosition::TopCenter:
            return {0.5f, 1};
        case AdPosition::TopRight:
            return {1, 1};
        case AdPosition::Centered:
            return {0.5f, 0.5f};
        case AdPosition::BottomLeft:
            return {0, 0};
        case AdPosition::BottomCenter:
            return {0.5f, 0};
        case AdPosition::BottomRight:
            return {1, 0};
    }
    // Reached only by a value outside the named positions, which is then placed like BottomCenter.
    return {0.5f, 0};
}

}  // namespace

AdBannerBar& AdBannerBar::Create(AdPosition position, int width, int height) {
    engine::Canvas& rootCanvas = CreateStandInCanvas("AdBannerBar", 1500);
    engine::GameObject& root = rootCanvas.gameObject();

    const engine::Vector2 anchor = Anchor(position);
    const engine::Vector2 size{static_cast<float>(width), static_cast<float>(height)};
    engine::GameObject& bar = engine::GameObject::Create("Bar", &root.transform());
    engine::RectTransform& rect = engine::RectTransform::Require(bar);
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    // With the pivot equal to the anchor and a zero offset, the bar lies flush with its edge and
    // inside the screen: for TopRight {1, 1} the bar's own top-right corner sits on the screen's.
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({0, 0});
    bar.AddComponent<engine::Image>().SetColor({0.93f, 0.93f, 0.9f, 1.0f});

    engine::GameObject& text = engine::GameObject::Create("Label", &bar.transform());
    FillStandInParent(text);
    engine::Text& label = text.AddComponent<engine::Text>();
    label.SetText(Label);
    label.SetFontSize(24);
    label.SetColor({0.15f, 0.15f, 0.2f, 1.0f});
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetRaycastTarget(false);

    AdBannerBar& banner = root.AddComponent<AdBannerBar>();
    banner.canvas = engine::Ref<engine::Canvas>(rootCanvas);
    banner.labelText = engine::Ref<engine::Text>(label);
    return banner;
}

}  // namespace Vantora::Qarvel::Production
