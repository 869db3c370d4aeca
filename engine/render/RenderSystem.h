#pragma once
// The render module's per-world state: the enabled cameras, renderers and lights, and the
// installed backend (a NullRenderBackend until another is installed). Created on first use
// (World::GetSystem, or when the first camera, renderer or light is enabled); in
// FramePhase::Render it renders every enabled camera in depth order (ties in creation order).
//
// Components register themselves in OnEnable and leave in OnDisable, so the lists hold exactly
// the active and enabled ones. The lists hold Ref handles and skip anything already destroyed.

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/render/IRenderBackend.h"

namespace engine {

class Camera;
class Light;
class Renderer;

class RenderSystem final : public WorldSystem {
public:
    explicit RenderSystem(World& world);

    // The current world's render system (throws std::logic_error without a world).
    static RenderSystem& Get() { return World::Current().GetSystem<RenderSystem>(); }

    // Null installs a fresh NullRenderBackend.
    void SetBackend(std::shared_ptr<IRenderBackend> backend);
    IRenderBackend& Backend() const { return *_backend; }

    // One frame: BeginFrame, every enabled camera in depth order, EndFrame.
    void RenderFrame();
    // One camera now (enabled or not).
    void RenderCamera(const Camera& camera);
    // What a camera sees, filtered and in draw order (see IRenderBackend.h).
    RenderView BuildView(const Camera& camera) const;

    // Enabled cameras in depth order.
    std::vector<Camera*> Cameras() const;
    // Enabled cameras in creation order.
    std::vector<Camera*> CamerasByCreation() const;
    std::vector<Renderer*> Renderers() const;
    std::vector<Light*> Lights() const;

private:
    friend class Camera;
    friend class Renderer;
    friend class Light;

    template <class T>
    static void Add(std::vector<Ref<T>>& list, T& item);
    template <class T>
    static void Remove(std::vector<Ref<T>>& list, T& item);
    template <class T>
    static std::vector<T*> Live(const std::vector<Ref<T>>& list);

    std::vector<Ref<Camera>> _cameras;
    std::vector<Ref<Renderer>> _renderers;
    std::vector<Ref<Light>> _lights;
    std::shared_ptr<IRenderBackend> _backend;
};

}  // namespace engine
