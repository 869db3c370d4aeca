#pragma once
// What an Image shows: a region of a texture, or a shape made in code that the window backend
// draws itself (a rounded rectangle with a corner radius, or a circle filling the element).
// Sprites are shared, immutable assets: Image holds a std::shared_ptr<const Sprite>.
//
// - Create(texture, rect): `rect` in texels, origin bottom-left; it must lie inside the texture
//   with a positive size, and the texture must exist; otherwise the call logs an error and returns
//   nullptr. Create(texture) takes the whole texture.
// - RoundedRect(radius): a corner radius in canvas units, >= 0 (a negative or non-finite radius is
//   logged and taken as 0). Circle(): an ellipse inscribed in the element's rectangle.

#include <memory>
#include <string>

#include "engine/math/Rect.h"

namespace engine {

class Texture2D;

struct Sprite {
    enum class Kind { Texture, RoundedRect, Circle };

    Kind kind = Kind::Texture;
    std::shared_ptr<Texture2D> texture;  // Kind::Texture only
    Rect rect;                           // texels of `texture`
    float cornerRadius = 0.0f;           // Kind::RoundedRect only
    std::string name;

    static std::shared_ptr<const Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                                std::string name = "Sprite");
    static std::shared_ptr<const Sprite> Create(std::shared_ptr<Texture2D> texture,
                                                std::string name = "Sprite");
    static std::shared_ptr<const Sprite> RoundedRect(float cornerRadius, std::string name = "RoundedRect");
    static std::shared_ptr<const Sprite> Circle(std::string name = "Circle");
};

}  // namespace engine
