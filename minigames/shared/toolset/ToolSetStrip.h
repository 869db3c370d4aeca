#pragma once
// Builds the tool picker's strip on a mini-game's canvas: three round variant buttons in a column
// along the right edge of the screen, at mid height (clear of the thumb's area at the bottom and
// of the heads-up panel at the top). Each button has a frame ring (regular or selected colour),
// its icon, a lock badge, and a tag under it: variant 1 the price tag (gold coin + price, in an
// affordable and a too-expensive look), variant 2 the "video" tag. The strip's animator has the
// triggers "BuyPaid" and "GetRewarded" (a short pop of the bought or rewarded button); variant 2's
// button has its own animator, a slow pulse of its video tag.
//
// Build the strip after the canvas's input surface, so its buttons are drawn over the surface and
// take the touches that hit them. The strip is built hidden; ToolSetUi::Initialize shows it.
// The builder links the strip and the handler both ways (SetToolSetUi / SetToolSetHandler).

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"
#include "minigames/shared/toolset/ToolSetHandler.h"
#include "minigames/shared/toolset/ToolSetUi.h"

namespace game {

struct ToolSetStripOptions {
    // The point of the canvas the column is placed from (also its pivot), and the offset from it.
    engine::Vector2 anchor{1.0f, 0.5f};
    engine::Vector2 position{-14.0f, 40.0f};
    float buttonDiameter = 104.0f;
    engine::Color regularColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color selectedColor{0.20f, 0.76f, 0.47f, 1.0f};
};

ToolSetUi& BuildToolSetStrip(engine::Canvas& canvas, ToolSetHandler& handler,
                             const ToolSetStripOptions& options = {});

// A simple round icon for a variant button: a disc of `color` with a darker rim and a shine.
std::shared_ptr<const engine::Sprite> MakeRoundToolIcon(const engine::Color& color,
                                                        std::string name = "ToolIcon");

}  // namespace game
