/*
 * Tallies calls instead of drawing: the counts build up across frames, while the camera list
 * restarts in BeginFrame and the renderer list with each RenderCamera.
 */
#include "engine/render/NullRenderBackend.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

void NullRenderBackend::BeginFrame() {
    _frameCameras.clear();
}

void NullRenderBackend::RenderCamera(const RenderView& view) {
    ++_cameraRenders;
    // Views without a camera are all counted under id 0.
    const std::uint64_t id = view.camera ? view.camera->InstanceId() : 0;
    ++_perCamera[id];
    _frameCameras.push_back(id);
    _lastDrawn.clear();
    for (const DrawItem& item : view.items) _lastDrawn.push_back(item.renderer->InstanceId());
}

void NullRenderBackend::EndFrame() {
    ++_frames;
}

int NullRenderBackend::RenderCountOf(const Camera& camera) const {
    auto it = _perCamera.find(camera.InstanceId());
    return it == _perCamera.end() ? 0 : it->second;
}

}  // namespace engine
