#pragma once
// Draws the UI canvases (engine/ui).
//
// Where each root canvas is drawn:
// - ScreenSpaceOverlay (and ScreenSpaceCamera without a camera): over the whole screen after
//   every camera of the frame (DrawOverlays), in canvas order back to front (lower SortingOrder
//   first, then creation order).
// - ScreenSpaceCamera with a camera: by that camera, over its scene, without depth test.
// - WorldSpace: by every camera whose culling mask holds the canvas's layer, after the
//   transparent meshes, depth-tested against the scene but not writing depth.
// Inside a canvas the hierarchy is walked in order (parents before children, earlier siblings
// first), skipping inactive objects, subtrees of disabled nested canvases, and graphics that are
// not active and enabled.
//
// What is drawn, in the element's rectangle (RectTransform::rect() through the Transform's
// matrix), coloured with Graphic::DrawColor():
// - Image: without a sprite a plain rectangle; a texture sprite its texel rectangle; a
//   RoundedRect or Circle sprite as a signed-distance shape in the fragment shader, so edges
//   are anti-aliased at any size and rotation. Filled images hide what is outside the fill
//   (Image.h lists the methods and origins; the radial ones sweep around the centre, corner or
//   edge midpoint).
// - RawImage: its texture (Texture2D or RenderTexture) through its uv rectangle.
// - Text: glyph quads from a FontAtlas rasterised at the text's on-screen pixel size (found by
//   projecting one local unit), laid out by TextLayout.h. On overlay canvases the glyphs are
//   placed on whole pixels for crisp text. Without the font installed, text is skipped (logged
//   once when the backend starts).
//
// Consecutive quads that sample the same texture share one draw call; the vertex buffer is
// streamed each batch. Font atlases are kept per pixel size, the least recently used dropped
// beyond kMaxAtlases.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/backend/gl/FontAtlas.h"
#include "engine/backend/gl/GlShader.h"
#include "engine/backend/gl/VertexStream.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"

namespace engine {
struct RenderView;
class Canvas;
class Graphic;
class Image;
class RawImage;
class Text;
class Transform;
}  // namespace engine

namespace engine::gl {

class TextureCache;

class UiPass {
public:
    static constexpr std::size_t kMaxAtlases = 16;

    // `font` may be null (no text).
    UiPass(TextureCache& textures, std::shared_ptr<const FontFile> font);
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    // Overlay canvases, into the bound screen framebuffer of screenW x screenH pixels.
    void DrawOverlays(int screenW, int screenH, std::int64_t frame);
    // Canvases this camera draws (see above), into its bound target and viewport.
    void DrawForCamera(const RenderView& view, std::int64_t frame);

    int drawCalls = 0;

private:
    struct Vertex {
        float position[3];
        float uv[2];
        float color[4];
        float local[4];  // xy: 0..1 across the element; zw: its size in local units
        float shape[4];  // mode, corner radius, fill amount, fill code
    };
    struct Atlas {
        std::unique_ptr<FontAtlas> font;
        GLuint texture = 0;
        std::int64_t lastUsed = 0;
    };
    struct Context {
        Matrix4x4 viewProjection;
        Vector2 viewportSize;
        bool snap = false;
    };

    void DrawCanvas(Canvas& root, const Context& context);
    void Visit(Transform& t, bool root, const Context& context);
    void AddImage(const Image& image);
    void AddRawImage(const RawImage& image);
    void AddText(const Text& text, const Context& context);
    // One quad in the element's local space.
    void AddQuad(const Matrix4x4& localToWorld, const Rect& rect, const Rect& uv, const Color& color,
                 const Rect& elementRect, const float shape[4], bool snap);
    void UseTexture(GLuint texture);
    void Flush();
    Atlas* AtlasFor(int pixelSize);

    TextureCache& _textures;
    std::shared_ptr<const FontFile> _font;
    GlShader _shader;
    VertexStream _stream{sizeof(Vertex)};
    std::vector<Vertex> _vertices;
    GLuint _batchTexture = 0;
    std::map<int, Atlas> _atlases;
    std::int64_t _frame = 0;
};

}  // namespace engine::gl
