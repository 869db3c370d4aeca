/*
 * Nests a text that fills a scaled world-space canvas and returns it, so the caller can go on
 * changing it.
 */
#include "meta/wheel/WorldLabel.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/style/UIWidgets.h"

namespace game::wheel {

engine::Text& WorldLabel(engine::ObjectBuilder& parent, const std::string& name, const engine::Vector3& at,
                         const std::string& text, int fontSize, const engine::Color& color, engine::Vector2 size) {
    engine::Text* label = nullptr;
    parent.Child(name, [&](engine::ObjectBuilder& b) {
        // The scale turns canvas units into world units: the default 220 by 90 becomes 1.1 by
        // 0.45, while font sizes stay in canvas units.
        b.At(at).Scale(0.005f);
        engine::RectTransform::Require(b.Get()).SetSizeDelta(size);
        b.Get().AddComponent<engine::Canvas>().SetRenderMode(engine::RenderMode::WorldSpace);
        label = &ui_widgets::Label(ui_widgets::Fill("Text", b.transform()), text, fontSize, color);
        label->SetRaycastTarget(false);
    });
    return *label;
}

}  // namespace game::wheel
