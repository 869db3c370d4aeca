#pragma once
// A texture a camera draws into (Camera::SetTargetTexture), and that a material or a UI image
// can show. Only the description lives here; the window backend owns the GPU surface and keeps
// it in step with Version(). The null backend draws nothing into it.
//
// - Depth is the depth-buffer precision in bits: 0 (none), 16, 24 or 32.
// - Create() marks the texture as created (the backend allocates on first use anyway); Release()
//   drops the surface. Both are safe to repeat.

#include <string>

#include "engine/render/Texture.h"

namespace engine {

enum class RenderTextureFormat { Default, ARGB32, ARGBHalf };

class RenderTexture final : public Texture {
public:
    // Throws std::invalid_argument when a side is not in 1..Texture::MaxSize or the depth is not
    // 0, 16, 24 or 32.
    RenderTexture(int width, int height, int depth = 24,
                  RenderTextureFormat format = RenderTextureFormat::Default,
                  std::string name = "RenderTexture");

    int Depth() const { return _depth; }
    RenderTextureFormat Format() const { return _format; }

    bool Create() {
        if (!_created) BumpVersion();
        _created = true;
        return true;
    }
    void Release() {
        if (_created) BumpVersion();
        _created = false;
    }
    bool IsCreated() const { return _created; }

private:
    int _depth;
    RenderTextureFormat _format;
    bool _created = false;
};

}  // namespace engine
