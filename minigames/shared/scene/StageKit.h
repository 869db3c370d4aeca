#pragma once
// The pieces every mini-game scene is built from (see the look of the game in docs/game.md):
// lit materials and mesh steps for ObjectBuilder::Apply (shared with the meta-games' scenes,
// core/scene/SceneShapes.h), the gradient sky, the template's own sun and
// ambient (handed to the mini-game host as lighting overrides), and the mini-game camera.
//
//     root.Child("Counter", [](ObjectBuilder& b) {
//         b.At({0, 0.4f, 0}).Apply(stage::Shape(Primitives::RoundedBox({3, 0.2f, 2}, 0.05f), kWhite));
//     });
//
// Materials are new per call: a scene that recolours a material at run time (a switch indicator)
// owns that material alone.

#include <functional>
#include <memory>
#include <string>

#include "core/scene/SceneShapes.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace game {
class MiniGameManager;
}

namespace game::stage {

// Materials and mesh steps (core/scene/SceneShapes.h).
using shapes::Lit;
using shapes::Piece;
using shapes::Shape;
using shapes::Unlit;

// A scene's light: a gradient sky, a flat ambient and one soft directional sun.
struct Lighting {
    engine::Color skyTop{0.47f, 0.70f, 0.96f};
    engine::Color skyHorizon{0.88f, 0.94f, 1.0f};
    engine::Color skyGround{0.97f, 0.93f, 0.88f};
    engine::Color ambient{0.44f, 0.41f, 0.38f};
    engine::Color sunColor{1.0f, 0.96f, 0.90f};
    engine::Vector3 sunEuler{42.0f, 32.0f, 0.0f};
    float sunIntensity = 1.0f;
};

// Adds the sun under `root` and sets the sky, ambient and sun as `manager`'s lighting overrides,
// which the host applies while the mini-game runs.
void ApplyLighting(engine::ObjectBuilder& root, MiniGameManager& manager, const Lighting& lighting);

struct CameraPose {
    engine::Vector3 position;
    engine::Vector3 euler;          // degrees
    float fieldOfView = 52.0f;      // perspective
    float orthographicSize = 0.0f;  // > 0: orthographic with this half-height
    engine::Color background{0.88f, 0.94f, 1.0f};
};

// The mini-game camera, child `name` of `root`: tagged "MainCamera", clears to the sky, culls
// the UI layer (the canvases draw themselves) and carries a PhysicsRaycaster, so pointer events
// reach the scene's colliders through it. Every camera made here also carries a ScreenRatioFixer
// (core/screen/CameraFraming.h): `pose` frames the reference phone, and tall phones and tablets
// get a field of view that shows the same picture.
engine::Camera& AddCamera(engine::ObjectBuilder& root, const std::string& name, const CameraPose& pose);

}  // namespace game::stage
