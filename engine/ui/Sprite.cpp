/*
 * Builds sprites in factory functions that check their input, fill in a Sprite and hand it out as
 * a pointer to const. A bad texture or rect yields null, so callers of Create must check the
 * result, while a bad radius still yields a usable sprite.
 */
#include "engine/ui/Sprite.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/render/Texture2D.h"

namespace engine {

std::shared_ptr<const Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                             std::string name) {
    if (!texture) {
        log::Error("sprite '{}': no texture; not created", name);
        return nullptr;
    }
    // Edges may touch the texture's border: in a 64 x 64 texture, a 32 x 32 rect at (32, 32)
    // passes because xMax equals 64. NaN fails these comparisons and is rejected too.
    const bool inside = rect.width > 0.0f && rect.height > 0.0f && rect.xMin() >= 0.0f &&
                        rect.yMin() >= 0.0f && rect.xMax() <= static_cast<float>(texture->Width()) &&
                        rect.yMax() <= static_cast<float>(texture->Height());
    if (!inside) {
        log::Error("sprite '{}': rect ({}, {}, {} x {}) is not inside its {} x {} texture; not created", name,
                   rect.x, rect.y, rect.width, rect.height, texture->Width(), texture->Height());
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->kind = Kind::Texture;
    sprite->texture = std::move(texture);
    sprite->rect = rect;
    sprite->name = std::move(name);
    return sprite;
}

std::shared_ptr<const Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, std::string name) {
    // Forwarded before Width() would dereference the null pointer; the other overload logs the
    // error.
    if (!texture) return Create(nullptr, Rect{}, std::move(name));
    // Has to be computed before the texture is moved from below.
    const Rect whole(0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    return Create(std::move(texture), whole, std::move(name));
}

std::shared_ptr<const Sprite> Sprite::RoundedRect(float cornerRadius, std::string name) {
    // The finite check is needed for infinity, which would pass the >= 0 test.
    if (!(std::isfinite(cornerRadius) && cornerRadius >= 0.0f)) {
        log::Error("sprite '{}': corner radius {} is not a non-negative number; 0 used", name, cornerRadius);
        cornerRadius = 0.0f;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->kind = Kind::RoundedRect;
    sprite->cornerRadius = cornerRadius;
    sprite->name = std::move(name);
    return sprite;
}

std::shared_ptr<const Sprite> Sprite::Circle(std::string name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->kind = Kind::Circle;
    sprite->name = std::move(name);
    return sprite;
}

}  // namespace engine
