#pragma once
// Base of the textures a material can hold: Texture2D (CPU pixels) and RenderTexture (drawn into
// by a camera). Sizes are in texels; sampling state (filter and wrap) is part of the texture, as
// in the familiar engine.

#include <string>

#include "engine/render/RenderAsset.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror };

class Texture : public RenderAsset {
public:
    virtual ~Texture() = default;

    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    FilterMode filterMode() const { return _filterMode; }
    void SetFilterMode(FilterMode mode) {
        _filterMode = mode;
        BumpVersion();
    }
    TextureWrapMode wrapMode() const { return _wrapMode; }
    void SetWrapMode(TextureWrapMode mode) {
        _wrapMode = mode;
        BumpVersion();
    }

    // The largest width or height a texture may have.
    static constexpr int MaxSize = 16384;

protected:
    Texture(int width, int height, std::string name)
        : _width(width), _height(height), _name(std::move(name)) {}
    Texture(const Texture&) = default;
    Texture& operator=(const Texture&) = default;

    int _width;
    int _height;

private:
    std::string _name;
    FilterMode _filterMode = FilterMode::Bilinear;
    TextureWrapMode _wrapMode = TextureWrapMode::Repeat;
};

}  // namespace engine
