#pragma once
// Small builders of the user interface's recurring pieces, all drawn in code: rectangles laid out
// on their parent, rounded cards with a soft shadow, labels, round buttons and the gold coin icon.
// Each returns the piece's object so the caller can add to it. Positions and sizes are in canvas
// units; `anchor` is the point of the parent the piece is placed from (also its pivot).

#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game::ui_widgets {

// A child object with a RectTransform: anchored at `anchor` of the parent (pivot too), at
// `position` from there, of `size`.
engine::RectTransform& Rect(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                            engine::Vector2 position, engine::Vector2 size);
// A rectangle stretched over the whole parent.
engine::RectTransform& Fill(const std::string& name, engine::Transform& parent);

// A plain image (no sprite: a rectangle) or a rounded one, that catches no touches unless told.
engine::Image& Box(engine::RectTransform& rect, const engine::Color& color, float cornerRadius = 0.0f,
                   bool raycastTarget = false);
engine::Image& Circle(engine::RectTransform& rect, const engine::Color& color);

// A rounded card with its soft shadow (two layers below it, offset downwards); the card image is
// on the returned object, the shadow on siblings drawn before it.
engine::Image& Card(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                    engine::Vector2 position, engine::Vector2 size, const engine::Color& color,
                    float cornerRadius);

engine::Text& Label(engine::RectTransform& rect, const std::string& text, int fontSize,
                    const engine::Color& color,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);

// A round accent button with its shadow; draw the icon into the returned button's object.
engine::Button& RoundButton(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                            engine::Vector2 position, float diameter);

// A pill-shaped button (ends rounded to half its height) at `position` from the parent's centre,
// with a shadow below it when `shadow`; draw the label and any mark into the returned button's
// object.
engine::Button& PillButton(const std::string& name, engine::Transform& parent, engine::Vector2 position,
                           engine::Vector2 size, const engine::Color& color, bool shadow);

// The primary-money icon: a gold coin with a darker rim and a shine, filling `rect`.
void Coin(engine::RectTransform& rect);
// The secondary-money icon: a green gem (a square turned on its corner) with a shine, in `rect`
// (the call turns `rect`).
void Gem(engine::RectTransform& rect);

// The mark of a rewarded-video action: a small video camera (body and lens in `ink`, a `dot` on
// the body), 44 x 28, at `position` from the parent's centre.
engine::RectTransform& VideoMark(engine::Transform& parent, engine::Vector2 position,
                                 const engine::Color& ink, const engine::Color& dot);

// Animates the uniform scale (x and y) of the object at `path` in `clip` along `curve`: the
// pop-in and pop-out of the popups and offers.
void ScaleCurve(engine::AnimationClip& clip, const std::string& path, const engine::AnimationCurve& curve);

}  // namespace game::ui_widgets
