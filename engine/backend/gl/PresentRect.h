#pragma once
// Where the engine's screen image sits in the window. The scene is drawn at Screen's size, which
// follows the window's drawable size (so normally the image fills the window one to one); after
// Screen::SetResolution to another shape it is scaled to fit and centred, with bars on the two
// other sides. Input maps window pixels back through the same rectangle.

#include <algorithm>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine::gl {

// The rectangle, in drawable pixels with the origin bottom-left, that shows a screenW x screenH
// image in a drawableW x drawableH window.
inline Rect PresentRect(int drawableW, int drawableH, int screenW, int screenH) {
    if (drawableW <= 0 || drawableH <= 0 || screenW <= 0 || screenH <= 0) return {};
    const float scale = std::min(static_cast<float>(drawableW) / static_cast<float>(screenW),
                                 static_cast<float>(drawableH) / static_cast<float>(screenH));
    const float w = static_cast<float>(screenW) * scale, h = static_cast<float>(screenH) * scale;
    return {(static_cast<float>(drawableW) - w) * 0.5f, (static_cast<float>(drawableH) - h) * 0.5f, w, h};
}

// A drawable pixel position (origin bottom-left) in the engine's screen pixels.
inline Vector2 DrawableToScreen(const Vector2& drawable, const Rect& present, int screenW, int screenH) {
    if (present.width <= 0.0f || present.height <= 0.0f) return drawable;
    return {(drawable.x - present.x) * static_cast<float>(screenW) / present.width,
            (drawable.y - present.y) * static_cast<float>(screenH) / present.height};
}

}  // namespace engine::gl
