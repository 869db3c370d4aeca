#pragma once
// A graphic that shows a texture (a Texture2D, or a RenderTexture a camera draws into) through a
// normalised uv rectangle (default 0, 0, 1, 1; origin bottom-left). Without a texture it is a
// plain rectangle of its colour.

#include <memory>

#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage final : public Graphic {
public:
    const std::shared_ptr<Texture>& texture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }
    const Rect& UvRect() const { return _uvRect; }
    void SetUvRect(const Rect& uv) { _uvRect = uv; }

private:
    std::shared_ptr<Texture> _texture;
    Rect _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
