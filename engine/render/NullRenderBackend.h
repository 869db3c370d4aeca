#pragma once
// A backend that draws nothing and counts: frames, camera renders (in all and per camera), the
// cameras rendered since the last frame began and the renderers of the last camera render, so
// headless runs cost nothing and tests can see what would have been drawn.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/IRenderBackend.h"

namespace engine {

class NullRenderBackend final : public IRenderBackend {
public:
    void BeginFrame() override;
    void RenderCamera(const RenderView& view) override;
    void EndFrame() override;

    // Frames ended.
    std::int64_t FrameCount() const { return _frames; }
    std::int64_t CameraRenderCount() const { return _cameraRenders; }
    int RenderCountOf(const Camera& camera) const;
    // Instance ids of the cameras rendered since the last BeginFrame, in order.
    const std::vector<std::uint64_t>& FrameCameras() const { return _frameCameras; }
    // Instance ids of the renderers drawn by the last camera render, in draw order.
    const std::vector<std::uint64_t>& LastDrawnRenderers() const { return _lastDrawn; }

private:
    std::int64_t _frames = 0;
    std::int64_t _cameraRenders = 0;
    std::unordered_map<std::uint64_t, int> _perCamera;
    std::vector<std::uint64_t> _frameCameras;
    std::vector<std::uint64_t> _lastDrawn;
};

}  // namespace engine
