/*
 * Keeps GL textures and framebuffers in step with the engine's textures. Resolve sends a Texture2D
 * through Upload, which transfers what changed, and a RenderTexture through TargetEntry, which
 * owns its framebuffer; both end in ApplySampler. Target reaches the same framebuffer for drawing,
 * so a camera's output can later be sampled. Sweep drops entries whose texture has expired.
 * Everything here needs the GL context current, the destructor included.
 */
#include "engine/backend/gl/TextureCache.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace engine::gl {

namespace {
GLint WrapOf(TextureWrapMode mode) {
    switch (mode) {
        case TextureWrapMode::Clamp:
            return GL_CLAMP_TO_EDGE;
        case TextureWrapMode::Mirror:
            return GL_MIRRORED_REPEAT;
        case TextureWrapMode::Repeat:
        default:
            return GL_REPEAT;
    }
}
}  // namespace

TextureCache::TextureCache() {
    const unsigned char white[4] = {255, 255, 255, 255};
    glGenTextures(1, &_white);
    glBindTexture(GL_TEXTURE_2D, _white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps, and without them this one-level texture would
    // be incomplete and not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

TextureCache::~TextureCache() {
    for (auto& [id, e] : _textures) glDeleteTextures(1, &e.texture);
    glDeleteTextures(1, &_white);
}

void TextureCache::Bind(GLuint texture, int unit) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture);
}

// Sets parameters on whatever texture is bound to the active unit, so the caller binds first. The
// sampler record mirrors what that GL texture holds, which lets an unchanged texture skip the GL
// calls.
void TextureCache::ApplySampler(Sampler& sampler, const Texture& texture, bool hasMipmaps) {
    if (sampler.applied && sampler.filter == texture.filterMode() && sampler.wrap == texture.wrapMode() &&
        sampler.mipmaps == hasMipmaps)
        return;
    sampler.filter = texture.filterMode();
    sampler.wrap = texture.wrapMode();
    sampler.mipmaps = hasMipmaps;
    sampler.applied = true;
    GLint minFilter = GL_LINEAR, magFilter = GL_LINEAR;
    if (sampler.filter == FilterMode::Point) minFilter = magFilter = GL_NEAREST;
    if (sampler.filter == FilterMode::Trilinear && hasMipmaps) minFilter = GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WrapOf(sampler.wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WrapOf(sampler.wrap));
}

GLuint TextureCache::Resolve(const std::shared_ptr<Texture>& texture) {
    // Null returns before the active unit changes. Past this point the upload unit stays active on
    // return, so a draw still has to call Bind to select its own unit.
    if (!texture) return _white;
    // Uploads work on a unit of their own, so resolving never disturbs a texture already bound
    // for the draw.
    glActiveTexture(GL_TEXTURE0 + kUploadUnit);
    if (auto t2d = std::dynamic_pointer_cast<Texture2D>(texture)) return Upload(t2d);
    if (auto rt = std::dynamic_pointer_cast<RenderTexture>(texture)) {
        EntryTarget& e = TargetEntry(rt);
        glBindTexture(GL_TEXTURE_2D, e.buffer->ColorTexture());
        ApplySampler(e.sampler, *rt, false);
        return e.buffer->ColorTexture();
    }
    return _white;
}

GLuint TextureCache::Upload(const std::shared_ptr<Texture2D>& texture) {
    const int w = texture->Width(), h = texture->Height();
    auto [it, fresh] = _textures.try_emplace(texture->AssetId());
    Entry2D& e = it->second;
    glBindTexture(GL_TEXTURE_2D, fresh ? 0 : e.texture);
    bool uploaded = false;
    if (fresh) {
        glGenTextures(1, &e.texture);
        glBindTexture(GL_TEXTURE_2D, e.texture);
        e.source = texture;
        // Unpack state is global to the context; a row length or skip left by other code would
        // make this upload read the wrong texels.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
        glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture->Pixels().data());
        // The whole image has just been sent, so the pending rectangle is taken and discarded;
        // otherwise the next use would send it again.
        texture->TakeDirtyRect();
        _uploadedTexels += static_cast<std::uint64_t>(w) * static_cast<std::uint64_t>(h);
        uploaded = true;
    } else if (std::optional<RectInt> dirty = texture->TakeDirtyRect()) {
        // Color32 is four bytes, rows tightly packed: the sub-rectangle is addressed in place.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, w);
        // For a 1024 wide texture with a dirty corner at (100, 200), GL starts reading at texel
        // 200 * 1024 + 100 = 204900 and steps 1024 texels per row.
        glPixelStorei(GL_UNPACK_SKIP_PIXELS, dirty->x);
        glPixelStorei(GL_UNPACK_SKIP_ROWS, dirty->y);
        glTexSubImage2D(GL_TEXTURE_2D, 0, dirty->x, dirty->y, dirty->width, dirty->height, GL_RGBA,
                        GL_UNSIGNED_BYTE, texture->Pixels().data());
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
        glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
        _uploadedTexels +=
            static_cast<std::uint64_t>(dirty->width) * static_cast<std::uint64_t>(dirty->height);
        uploaded = true;
    }
    const bool mipmaps = texture->filterMode() == FilterMode::Trilinear;
    // Mipmaps are rebuilt only while the filter is trilinear, so uploads made under another filter
    // leave the smaller levels stale. The sampler record still holds the previous state here,
    // which is how the next check sees a switch back; ApplySampler must therefore come after both.
    if (uploaded && mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    // A switch to trilinear needs the mipmaps before the filter can use them.
    if (!uploaded && mipmaps && !e.sampler.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    ApplySampler(e.sampler, *texture, mipmaps);
    return e.texture;
}

TextureCache::EntryTarget& TextureCache::TargetEntry(const std::shared_ptr<RenderTexture>& texture) {
    EntryTarget& e = _targets[texture->AssetId()];
    // A new version alone keeps the surface; it is dropped only if the texture is also released at
    // this moment.
    if (e.buffer && e.version != texture->Version() && !texture->IsCreated()) e.buffer.reset();
    if (!e.buffer) {
        e.buffer = std::make_unique<FrameBuffer>(texture->Width(), texture->Height(), texture->Depth(),
                                                 texture->Format() == RenderTextureFormat::ARGBHalf);
        // The new framebuffer brings a new colour texture, so the old sampler record no longer
        // describes it and is cleared to force the parameters to be set.
        e.sampler = {};
        e.source = texture;
    }
    e.version = texture->Version();
    return e;
}

// The reference is good until the buffer is replaced after a release or removed by Sweep, so it
// should not be kept across frames.
FrameBuffer& TextureCache::Target(const std::shared_ptr<RenderTexture>& texture) {
    return *TargetEntry(texture).buffer;
}

void TextureCache::Sweep() {
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (it->second.source.expired()) {
            // Entry2D holds a bare GL name, which must be deleted before its entry goes; render
            // targets free theirs through the FrameBuffer they own.
            glDeleteTextures(1, &it->second.texture);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(_targets, [](const auto& entry) { return entry.second.source.expired(); });
}

}  // namespace engine::gl
