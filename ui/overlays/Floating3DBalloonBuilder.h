#pragma once
// Scene content of the floating 3D layer, built in code: the overlay camera, the key balloon, the
// two prize balloons and the gold key model that the key slots reuse.
//
// Sizes are in the overlays' local units, which are the UI root's reference pixels (540 x 960):
// the overlays sit below the screen-space canvas, and the overlay camera frames exactly the
// overlays parent's rectangle, so one local unit of a balloon is one reference pixel on screen.
// Every object is on the UI layer, which scene cameras leave out and the overlay camera alone
// draws.
//
// Each balloon hangs below a start object of its overlay, off the middle of the screen (the key
// balloon low left, the primary prize balloon high left, the secondary high right): that is the
// balloon's origin, where every opening starts it.
//
// Look: a glossy round balloon with a knot, a string and a highlight, its reward in front of it
// (a gold coin or a green gem under a small white "video" badge on the prize balloons, a gold key
// on the key balloon). Animator (unscaled time): "Idle" (default, looping), "Hit" (a short squash
// from Idle), "Pop" (a quick swell and shrink to nothing whose last frame raises the relay's
// non-parameter event), "Reset" back to Idle from any state.

#include "engine/core/GameObject.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "ui/manager/OverlayTypes.h"

namespace game {

class Floating3DRewardedKeyBubbleUIElement;
class Floating3DRewardedMoneyBubbleUIElement;

inline constexpr float kBalloonRadius = 58.0f;

// The overlay camera in front of `overlaysParent` (a rect of the canvas), with a physics raycaster.
engine::Camera& BuildFloating3DCamera(engine::Transform& overlaysParent);
Floating3DRewardedKeyBubbleUIElement& BuildKeyBalloon(engine::Transform& overlay);
Floating3DRewardedMoneyBubbleUIElement& BuildMoneyBalloon(engine::Transform& overlay, OverlayTypes moneyType);
// A gold key about `height` units tall, facing the overlay camera.
engine::GameObject& BuildKeyModel(const std::string& name, engine::Transform& parent, float height);
// The white badge with a dark "play" triangle that marks a rewarded video, at `at`, facing the
// camera (-z), about `radius` across.
void BuildVideoBadge(engine::ObjectBuilder& parent, engine::Vector3 at, float radius);
// Puts `root` and everything below it on `layer`.
void SetLayerRecursively(engine::GameObject& root, int layer);

}  // namespace game
