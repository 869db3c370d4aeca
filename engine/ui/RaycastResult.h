#pragma once
// What a pointer is over: the object hit (a UI graphic's object, or a 3D collider's object), where,
// and how it was found. Filled by the event system for each pointer in each input stage.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

struct RaycastResult {
    enum class Source { None, UI, Physics };

    Ref<GameObject> gameObject;  // empty when nothing was hit
    Source source = Source::None;
    Vector3 worldPosition;  // the hit point (on the graphic's plane, or on the collider)
    Vector3 worldNormal;    // the collider's surface normal; the graphic's -forward (facing the viewer)
    float distance = 0.0f;  // along the camera ray; 0 for an overlay canvas
    Vector2 screenPosition;

    bool IsValid() const { return static_cast<bool>(gameObject); }
};

}  // namespace engine
