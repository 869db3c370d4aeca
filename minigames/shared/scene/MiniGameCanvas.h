#pragma once
// A mini-game's own screen canvas and its input surface.
//
// The canvas is a screen-space overlay drawn under the game's interface (sorting order
// kMiniGameCanvasSortingOrder, below the heads-up panel, popups and offers), scaled from the
// interface's 540 x 960 reference. It holds what belongs to the mini-game on screen: the input
// surface, the tool picker's strip, hints.
//
// The input surface is a full-screen invisible image that catches touches, with an
// InputEventHandler; add the mini-game's input manager (a PlayerInputBase) to the returned object.
// Elements added to the canvas after it are drawn over it and take the touches that hit them
// first (the tool strip's buttons).

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/ui/Canvas.h"

namespace game::stage {

inline constexpr int kMiniGameCanvasSortingOrder = -10;

// The canvas, child `name` of `root`, on the UI layer.
engine::Canvas& AddCanvas(engine::ObjectBuilder& root, const std::string& name);

// A full-screen input surface on `canvas`, named `name`, with its InputEventHandler.
engine::GameObject& AddInputSurface(engine::Canvas& canvas, const std::string& name);

}  // namespace game::stage
