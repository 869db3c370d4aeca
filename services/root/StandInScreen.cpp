#include "services/root/StandInScreen.h"

#include "engine/core/World.h"
#include "engine/events/EventSystem.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace Vantora::Qarvel {

engine::Canvas& CreateStandInCanvas(const std::string& name, int sortingOrder) {
    // Called for its effect alone: without an event system, buttons on this canvas would get no
    // taps.
    engine::EventSystem::Current();
    engine::GameObject& root = engine::GameObject::Create(name);
    engine::World::Current().DontDestroyOnLoad(root);
    engine::Canvas& canvas = root.AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    engine::CanvasScaler& scaler = root.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({540, 960});
    // 0.5 weighs the width and height ratios equally.
    scaler.SetMatchWidthOrHeight(0.5f);
    return canvas;
}

engine::RectTransform& FillStandInParent(engine::GameObject& go) {
    engine::RectTransform& rect = engine::RectTransform::Require(go);
    // Anchors on opposite corners with a zero size delta make the rect exactly as large as its
    // parent.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    return rect;
}

engine::Text& AddStandInLabel(engine::GameObject& parent, const char* name, const std::string& text,
                              int fontSize, engine::Color color, engine::Vector2 anchor,
                              engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject& go = engine::GameObject::Create(name, &parent.transform());
    engine::RectTransform& rect = engine::RectTransform::Require(go);
    // Both anchors are the same point, so the size delta is the label's own size, whatever the
    // parent measures.
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    engine::Text& label = go.AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    // A label laid over a button must not catch the tap meant for it.
    label.SetRaycastTarget(false);
    return label;
}

}  // namespace Vantora::Qarvel
