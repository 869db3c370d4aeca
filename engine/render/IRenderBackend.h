#pragma once
// What draws the render model: the null backend (headless runs and tests) or the window's OpenGL
// backend. The render system calls, once per frame,
//   BeginFrame(); RenderCamera(view) for each enabled camera in depth order; EndFrame();
// and Camera::Render() calls RenderCamera(view) on its own, at any time.
//
// A RenderView holds what one camera sees, already filtered and sorted: the renderers that are
// active and enabled, whose layer is in the camera's culling mask and that have a mesh. Items
// are in draw order: render queue ascending; within the opaque queues (2500 and below) front to
// back by view depth; within the transparent ones by sorting order, then back to front; ties in
// creation order. Scene-wide state (RenderSettings, QualitySettings, Screen, the enabled lights
// from RenderSystem::Lights()) is read directly.
//
// The pointers in a view are valid for the duration of the call only (objects are destroyed at
// the end of the frame, never while a camera renders); a backend must not keep them.

#include <memory>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;
class Mesh;
class Renderer;
class RenderTexture;

struct DrawItem {
    const Renderer* renderer = nullptr;
    std::shared_ptr<Mesh> mesh;
    Matrix4x4 localToWorld;
    float viewDepth = 0.0f;  // depth of the world bounds' centre along the camera's forward axis
    int renderQueue = 0;     // of the first material (2000 without one)
    bool transparent = false;
};

struct RenderView {
    const Camera* camera = nullptr;
    std::shared_ptr<RenderTexture> target;  // null: the screen
    Vector2 targetSize;                     // pixels of the screen or target
    Rect pixelRect;                         // where the camera draws within the target
    Matrix4x4 worldToCamera;
    Matrix4x4 projection;
    std::vector<DrawItem> items;  // in draw order
};

class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;
    virtual void BeginFrame() {}
    virtual void RenderCamera(const RenderView& view) = 0;
    virtual void EndFrame() {}
};

}  // namespace engine
