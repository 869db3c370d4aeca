/*
 * Builds a mini-game's overlay canvas and the full-screen surface that catches its touches.
 * AddCanvas comes first, since AddInputSurface hangs the surface under the canvas it returns.
 */
#include "minigames/shared/scene/MiniGameCanvas.h"

#include "core/input/InputEventHandler.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIRootBuilder.h"
#include "ui/style/UIStyle.h"
#include "ui/style/UIWidgets.h"

namespace game::stage {

engine::Canvas& AddCanvas(engine::ObjectBuilder& root, const std::string& name) {
    engine::Canvas* canvas = nullptr;
    root.Child(name, [&](engine::ObjectBuilder& b) {
        engine::GameObject& go = b.Get();
        go.SetLayer(kUILayer);
        engine::RectTransform::Require(go);
        canvas = &go.AddComponent<engine::Canvas>();
        canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
        canvas->SetSortingOrder(kMiniGameCanvasSortingOrder);
        auto& scaler = go.AddComponent<engine::CanvasScaler>();
        scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler.SetReferenceResolution(ui_style::kReferenceResolution);
        // Halfway between following the screen's width (0) and its height (1), so both count
        // equally when the shape differs from the reference.
        scaler.SetMatchWidthOrHeight(0.5f);
    });
    // The pointer is set inside the callback, so this relies on Child running it before returning.
    return *canvas;
}

engine::GameObject& AddInputSurface(engine::Canvas& canvas, const std::string& name) {
    engine::RectTransform& rect = ui_widgets::Fill(name, canvas.transform());
    engine::GameObject& surface = rect.gameObject();
    // AddCanvas sets the layer on the canvas object itself, so the surface is given it here too.
    surface.SetLayer(kUILayer);
    // Invisible but hit by the raycast: the whole screen takes the touches that no element over
    // it takes first.
    ui_widgets::Box(rect, engine::Color(1.0f, 1.0f, 1.0f, 0.0f), 0.0f, true);
    surface.AddComponent<InputEventHandler>();
    return surface;
}

}  // namespace game::stage
