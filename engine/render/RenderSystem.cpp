/*
 * Turns the registered cameras, renderers and lights into sorted draw lists and hands them to the
 * backend. The world's Render phase calls RenderFrame(), which takes the live cameras in depth
 * order and sends each through RenderCamera() and BuildView(). The registration lists are in the
 * order of enabling and may hold dead handles, so readers go through Live(), which filters and
 * sorts them afresh on each call.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/Renderer.h"

namespace engine {

// The phase handler captures this, so the system must stay at its address for as long as the world
// can run that handler.
RenderSystem::RenderSystem(World& world) : _backend(std::make_shared<NullRenderBackend>()) {
    world.AddPhaseHandler(FramePhase::Render, [this] { RenderFrame(); });
}

// Replacing null with a NullRenderBackend keeps _backend non-null, which Backend() and the frame
// code rely on when they dereference it.
void RenderSystem::SetBackend(std::shared_ptr<IRenderBackend> backend) {
    _backend = backend ? std::move(backend) : std::make_shared<NullRenderBackend>();
}

// Compares by object address, so adding an item that is already listed changes nothing and it is
// not drawn twice.
template <class T>
void RenderSystem::Add(std::vector<Ref<T>>& list, T& item) {
    for (const Ref<T>& r : list)
        if (r.Get() == &item) return;
    list.emplace_back(item);
}

// Also sweeps out handles whose object is already gone, so dead entries do not pile up.
template <class T>
void RenderSystem::Remove(std::vector<Ref<T>>& list, T& item) {
    std::erase_if(list, [&](const Ref<T>& r) { return r.Get() == &item || !r; });
}

// Returns raw pointers that are good only while the objects exist; code that runs callbacks in
// between should hold Refs, as RenderFrame() does.
template <class T>
std::vector<T*> RenderSystem::Live(const std::vector<Ref<T>>& list) {
    std::vector<T*> out;
    out.reserve(list.size());
    for (const Ref<T>& r : list)
        if (T* p = r.Get(); p && p->IsActiveAndEnabled()) out.push_back(p);
    // List order follows enabling, so an object switched off and on again moves to the end;
    // sorting by creation serial makes the result independent of that.
    std::sort(out.begin(), out.end(),
              [](const T* a, const T* b) { return a->CreationSerial() < b->CreationSerial(); });
    return out;
}

std::vector<Camera*> RenderSystem::CamerasByCreation() const {
    return Live(_cameras);
}

std::vector<Camera*> RenderSystem::Cameras() const {
    std::vector<Camera*> out = Live(_cameras);
    // The stable sort keeps creation order among equal depths: serials 5, 7, 9 with depths 1, 0, 0
    // come out as 7, 9, 5.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    return out;
}

std::vector<Renderer*> RenderSystem::Renderers() const {
    return Live(_renderers);
}
std::vector<Light*> RenderSystem::Lights() const {
    return Live(_lights);
}

void RenderSystem::RenderFrame() {
    // Refs, so a camera destroyed (immediately) by an earlier camera's backend call is skipped.
    std::vector<Ref<Camera>> cameras;
    // The set of cameras is fixed here: one enabled during the frame waits for the next frame, and
    // one disabled meanwhile is dropped by the second check in the loop.
    for (Camera* c : Cameras()) cameras.emplace_back(c);
    _backend->BeginFrame();
    for (const Ref<Camera>& c : cameras)
        if (Camera* camera = c.Get(); camera && camera->IsActiveAndEnabled()) RenderCamera(*camera);
    _backend->EndFrame();
}

void RenderSystem::RenderCamera(const Camera& camera) {
    // Keep the backend alive even if the call installs another one.
    std::shared_ptr<IRenderBackend> backend = _backend;
    backend->RenderCamera(BuildView(camera));
}

// The view holds raw pointers to the camera and renderers but shares ownership of the meshes, so
// use it before any of those components is destroyed.
RenderView RenderSystem::BuildView(const Camera& camera) const {
    RenderView view;
    view.camera = &camera;
    view.target = camera.TargetTexture();
    view.targetSize = camera.TargetSize();
    view.pixelRect = camera.PixelRect();
    view.worldToCamera = camera.WorldToCameraMatrix();
    view.projection = camera.ProjectionMatrix();

    const Vector3 eye = camera.transform().Position();
    const Vector3 forward = camera.transform().Forward();
    const LayerMask mask = camera.CullingMask();
    for (Renderer* r : Renderers()) {
        if (!mask.Contains(r->gameObject().Layer())) continue;
        std::shared_ptr<Mesh> mesh = r->RenderMesh();
        if (!mesh) continue;
        DrawItem item;
        item.renderer = r;
        item.mesh = std::move(mesh);
        item.localToWorld = r->transform().LocalToWorldMatrix();
        // Signed distance along the view direction, not the straight-line distance: a centre 3 to
        // the side and 4 ahead has depth 4, and one behind the eye is negative. Nothing is dropped
        // for being out of view.
        item.viewDepth = Vector3::Dot(r->bounds().center - eye, forward);
        // The first material alone decides the queue of the whole item; a renderer without one
        // still gets an item, in the Geometry queue.
        const std::shared_ptr<Material> first = r->SharedMaterial();
        item.renderQueue = first ? first->RenderQueueValue() : RenderQueue::Geometry;
        item.transparent = item.renderQueue > RenderQueue::GeometryLast;
        view.items.push_back(std::move(item));
    }
    // Renderers() is in creation order, so a stable sort leaves ties in creation order.
    std::stable_sort(view.items.begin(), view.items.end(), [](const DrawItem& a, const DrawItem& b) {
        // Past this line both queues are equal, and so are both transparent flags, which is why
        // testing only a is enough.
        if (a.renderQueue != b.renderQueue) return a.renderQueue < b.renderQueue;
        // Opaque items go near to far, so nearer surfaces can hide later ones in the depth test.
        if (!a.transparent) return a.viewDepth < b.viewDepth;
        if (a.renderer->SortingOrder() != b.renderer->SortingOrder())
            return a.renderer->SortingOrder() < b.renderer->SortingOrder();
        // Transparent items go far to near so that blending layers correctly. Within one queue,
        // (order 0, depth 3), (order 0, depth 8) and (order 1, depth 20) draw as depths 8, 3, 20.
        return a.viewDepth > b.viewDepth;
    });
    return view;
}

}  // namespace engine

namespace engine {
// Add and Remove are defined in this source file but called from others, such as Renderer.cpp, so
// each component type needs its pair instantiated here to link.
template void RenderSystem::Add<Camera>(std::vector<Ref<Camera>>&, Camera&);
template void RenderSystem::Remove<Camera>(std::vector<Ref<Camera>>&, Camera&);
template void RenderSystem::Add<Renderer>(std::vector<Ref<Renderer>>&, Renderer&);
template void RenderSystem::Remove<Renderer>(std::vector<Ref<Renderer>>&, Renderer&);
template void RenderSystem::Add<Light>(std::vector<Ref<Light>>&, Light&);
template void RenderSystem::Remove<Light>(std::vector<Ref<Light>>&, Light&);
}  // namespace engine
