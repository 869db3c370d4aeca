#pragma once
// Test helpers for the input tests: an overlay canvas with UI elements placed in screen pixels
// (the default screen is 540 x 960), on which the event system delivers real pointer events.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/events/EventSystem.h"
#include "engine/math/Rect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game::test {

inline engine::GameObject& MakeCanvas() {
    engine::EventSystem::Current();
    engine::GameObject& go = engine::GameObject::Create("Canvas");
    go.AddComponent<engine::Canvas>();
    return go;
}

// An element with a transparent raycast-target image over `rect` (bottom-left origin, pixels).
inline engine::GameObject& MakeSurface(engine::GameObject& canvas, const std::string& name,
                                       const engine::Rect& rect) {
    engine::GameObject& go = engine::GameObject::Create(name, &canvas.transform());
    engine::RectTransform& rt = engine::RectTransform::Require(go);
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({0, 0});
    rt.SetPivot({0, 0});
    rt.SetSizeDelta(rect.size());
    rt.SetAnchoredPosition(rect.position());
    go.AddComponent<engine::Image>().SetColor(engine::Color(1, 1, 1, 0));
    return go;
}

}  // namespace game::test
