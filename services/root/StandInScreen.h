#pragma once
// The pieces the on-screen stand-ins of phone SDKs share (the consent dialog, the ad placeholder,
// the ad banner): a screen-space canvas above the game's own, laid out for the 540 x 960 portrait
// reference and surviving scene loads, and on it covers that fill their parent and centred labels.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Vantora::Qarvel {

// A new root object named `name` with a canvas drawn at `sortingOrder` and its scaler; it survives
// scene loads and makes sure an event system exists, so its buttons take taps.
engine::Canvas& CreateStandInCanvas(const std::string& name, int sortingOrder);

// Stretches the rect of `go` over the whole of its parent.
engine::RectTransform& FillStandInParent(engine::GameObject& go);

// A non-raycast, middle-centred label under `parent`, `size` big, anchored at `anchor` of the
// parent and placed at `position` from it.
engine::Text& AddStandInLabel(engine::GameObject& parent, const char* name, const std::string& text,
                              int fontSize, engine::Color color, engine::Vector2 anchor,
                              engine::Vector2 position, engine::Vector2 size);

}  // namespace Vantora::Qarvel
