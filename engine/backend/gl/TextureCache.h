#pragma once
// GPU copies of textures, keyed by AssetId.
//
// Texture2D: the first use uploads every texel; after that each use uploads only the texture's
// dirty rectangle (Texture2D::TakeDirtyRect), so a 1024 x 1024 paintable that a brush touched in
// a 40 x 40 texel area sends 40 x 40 texels that frame. The cache is the texture's only consumer
// of the dirty rectangle (one backend draws a world). Texel (0, 0) is the bottom-left corner in
// both the engine and OpenGL, so rows upload as they are. Trilinear textures regenerate their
// mipmaps after an upload.
//
// RenderTexture: a FrameBuffer of the texture's size, format and depth, allocated on first use
// (as a target or as a texture; an undrawn one reads transparent black). A version change while
// the texture is released (RenderTexture::Release) drops the surface; the next use allocates a
// fresh one.
//
// Filter and wrap modes are applied whenever they differ from what the GL texture has.
// Entries hold their texture weakly; Sweep() deletes the GPU copies of textures that are gone.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include <epoxy/gl.h>

#include "engine/backend/gl/FrameBuffer.h"
#include "engine/render/Texture.h"

namespace engine {
class RenderTexture;
class Texture2D;
}  // namespace engine

namespace engine::gl {

class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The GL texture to sample for `texture` (uploaded or allocated as needed); the white
    // texture for null or an unknown kind.
    GLuint Resolve(const std::shared_ptr<Texture>& texture);
    // The framebuffer a camera draws into for `texture`.
    FrameBuffer& Target(const std::shared_ptr<RenderTexture>& texture);

    GLuint White() const { return _white; }
    // The texture unit uploads use; draws bind below it.
    static constexpr GLenum kUploadUnit = 15;
    // Binds `texture` (from Resolve) to `unit`.
    static void Bind(GLuint texture, int unit);

    void Sweep();
    std::size_t TextureCount() const { return _textures.size() + _targets.size(); }
    // Texels sent by uploads since the cache was made (for tests and the benchmark).
    std::uint64_t UploadedTexels() const { return _uploadedTexels; }

private:
    struct Sampler {
        FilterMode filter = FilterMode::Bilinear;
        TextureWrapMode wrap = TextureWrapMode::Repeat;
        bool mipmaps = false;
        bool applied = false;
    };
    struct Entry2D {
        GLuint texture = 0;
        Sampler sampler;
        std::weak_ptr<Texture2D> source;
    };
    struct EntryTarget {
        std::unique_ptr<FrameBuffer> buffer;
        Sampler sampler;
        std::uint64_t version = 0;
        std::weak_ptr<RenderTexture> source;
    };

    GLuint Upload(const std::shared_ptr<Texture2D>& texture);
    EntryTarget& TargetEntry(const std::shared_ptr<RenderTexture>& texture);
    static void ApplySampler(Sampler& sampler, const Texture& texture, bool hasMipmaps);

    GLuint _white = 0;
    std::unordered_map<std::uint64_t, Entry2D> _textures;
    std::unordered_map<std::uint64_t, EntryTarget> _targets;
    std::uint64_t _uploadedTexels = 0;
};

}  // namespace engine::gl
