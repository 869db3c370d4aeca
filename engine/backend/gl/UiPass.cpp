/*
 * Turns UI canvases into batches of textured, coloured triangles drawn with one shader.
 * DrawOverlays and DrawForCamera pick the canvases and build a Context; DrawCanvas sets the GL
 * state, walks the hierarchy through Visit and flushes what is left. A graphic selects its texture
 * with UseTexture before adding quads, because a texture change draws the vertices gathered so
 * far. Shape and fill data travel in the vertices rather than in uniforms, so plain, rounded and
 * circular quads can share a batch. _frame has to be set before text is added, since it stamps the
 * font atlases for eviction.
 */
#include "engine/backend/gl/UiPass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/backend/gl/TextLayout.h"
#include "engine/backend/gl/TextureCache.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/IRenderBackend.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::gl {

namespace {
// Size and shape are flat because they are the same at all corners of a quad; only the position
// inside the element is interpolated.
constexpr const char* kVertex = R"(#version 330 core
in vec3 aPosition;
in vec2 aUv;
in vec4 aColor;
in vec4 aLocal;
in vec4 aShape;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
flat out vec2 vSize;
flat out vec4 vShape;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal.xy;
    vSize = aLocal.zw;
    vShape = aShape;
}
)";

// The mode and fill code arrive as floats, so 0.5 is added before truncation to absorb rounding.
// Rounded rectangles and circles compute a signed distance, negative inside, and divide it by
// fwidth to get a ramp about one pixel wide: d = 0 on the edge gives coverage 0.5. The radius is
// clamped to half the shorter side, so 100 x 40 with radius 50 uses 20 and becomes a pill. Circles
// are measured in 0..1 element coordinates and turn into ellipses in a non-square rectangle.
// Glyphs take alpha from the red channel, the one channel their atlas has.
constexpr const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
flat in vec2 vSize;
flat in vec4 vShape;
uniform sampler2D uTexture;
out vec4 fragColor;

// Fill code: 1 + method * 8 + origin * 2 + clockwise; 0 draws everything.
bool Filled(vec2 l, float amount, int code) {
    if (amount >= 1.0) return true;
    if (amount <= 0.0) return false;
    int c = code - 1;
    int method = c / 8;
    int origin = (c / 2) % 4;
    bool clockwise = (c % 2) == 1;
    if (method == 0) return origin == 0 ? l.x <= amount : l.x >= 1.0 - amount;
    if (method == 1) return origin == 0 ? l.y <= amount : l.y >= 1.0 - amount;
    vec2 centre = vec2(0.5);
    float start = -90.0 + 90.0 * float(origin);
    float sweep = 360.0;
    if (method == 2) {  // corners: bottom-left, top-left, top-right, bottom-right
        centre = origin == 0 ? vec2(0.0, 0.0) : origin == 1 ? vec2(0.0, 1.0) : origin == 2 ? vec2(1.0, 1.0) : vec2(1.0, 0.0);
        start = 90.0 - 90.0 * float(origin) - (clockwise ? 0.0 : 90.0);
        sweep = 90.0;
    } else if (method == 3) {  // edges: bottom, left, top, right
        centre = origin == 0 ? vec2(0.5, 0.0) : origin == 1 ? vec2(0.0, 0.5) : origin == 2 ? vec2(0.5, 1.0) : vec2(1.0, 0.5);
        start = 180.0 - 90.0 * float(origin) - (clockwise ? 0.0 : 180.0);
        sweep = 180.0;
    }
    vec2 d = l - centre;
    float angle = degrees(atan(d.y, d.x));
    float delta = mod(clockwise ? start - angle : angle - start, 360.0);
    return delta <= amount * sweep;
}

void main() {
    int mode = int(vShape.x + 0.5);
    vec4 tex = texture(uTexture, vUv);
    vec4 color = vColor;
    if (mode == 3) color.a *= tex.r; else color *= tex;
    float coverage = 1.0;
    if (mode == 1) {
        vec2 halfSize = vSize * 0.5;
        vec2 p = (vLocal - 0.5) * vSize;
        float r = clamp(vShape.y, 0.0, min(halfSize.x, halfSize.y));
        vec2 q = abs(p) - halfSize + r;
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
        coverage = clamp(0.5 - d / max(fwidth(d), 1e-6), 0.0, 1.0);
    } else if (mode == 2) {
        float d = length((vLocal - 0.5) * 2.0) - 1.0;
        coverage = clamp(0.5 - d / max(fwidth(d), 1e-6), 0.0, 1.0);
    }
    int code = int(vShape.w + 0.5);
    if (code > 0 && !Filled(vLocal, vShape.z, code)) discard;
    fragColor = vec4(color.rgb, color.a * coverage);
}
)";

// These values are compared as literal numbers in the fragment shader's main(), so both must
// change together.
enum Mode { kPlain = 0, kRounded = 1, kCircle = 2, kGlyph = 3 };

// A camera canvas with no camera assigned counts as an overlay; DrawForCamera cannot match it,
// because it compares with a non-null camera.
bool IsOverlay(const Canvas& c) {
    return c.renderMode() == RenderMode::ScreenSpaceOverlay ||
           (c.renderMode() == RenderMode::ScreenSpaceCamera && !c.WorldCamera());
}

// Packs method, origin and direction into one float that Filled() unpacks. Origin has two bits, so
// it must stay in 0..3. Method 4, origin 0, clockwise gives 1 + 32 + 0 + 1 = 34; the shader
// subtracts 1 and reads 33 / 8 = 4, (33 / 2) % 4 = 0 and 33 % 2 = 1. That sweep starts at the
// bottom and runs towards the left. The leading 1 keeps method 0, origin 0, counter-clockwise
// distinct from 0, which means no fill test.
float FillCode(const Image& image) {
    if (image.type() != Image::Type::Filled) return 0.0f;
    const int method = static_cast<int>(image.fillMethod());
    return static_cast<float>(1 + method * 8 + image.FillOrigin() * 2 + (image.FillClockwise() ? 1 : 0));
}
}  // namespace

UiPass::UiPass(TextureCache& textures, std::shared_ptr<const FontFile> font)
    : _textures(textures), _font(std::move(font)), _shader("ui", kVertex, kFragment) {
    // Component counts must match the Vertex arrays and the shader inputs. The stream's stride is
    // sizeof(Vertex), so a new field needs its own line here.
    _stream.Attribute(Attribute::Position, 3, offsetof(Vertex, position));
    _stream.Attribute(Attribute::Uv, 2, offsetof(Vertex, uv));
    _stream.Attribute(Attribute::Color, 4, offsetof(Vertex, color));
    _stream.Attribute(Attribute::Local, 4, offsetof(Vertex, local));
    _stream.Attribute(Attribute::Shape, 4, offsetof(Vertex, shape));
}

UiPass::~UiPass() {
    // Atlas has no destructor that frees its texture, so the names are deleted here and on
    // eviction in AtlasFor. A GL context must be current.
    for (auto& [size, atlas] : _atlases) glDeleteTextures(1, &atlas.texture);
}

void UiPass::DrawOverlays(int screenW, int screenH, std::int64_t frame) {
    _frame = frame;
    std::vector<Canvas*> canvases = Canvas::RootCanvasesFrontToBack();
    // Painter's order: with no depth written, whatever is drawn later covers what came before.
    std::reverse(canvases.begin(), canvases.end());
    Context context;
    // One world unit becomes one pixel, with the origin at the bottom left: on a screen 1920 wide,
    // x = 960 lands in the middle.
    context.viewProjection =
        Matrix4x4::Ortho(0.0f, static_cast<float>(screenW), 0.0f, static_cast<float>(screenH), -1.0f, 1.0f);
    context.viewportSize = Vector2(static_cast<float>(screenW), static_cast<float>(screenH));
    glViewport(0, 0, screenW, screenH);
    glDisable(GL_DEPTH_TEST);
    for (Canvas* canvas : canvases) {
        if (!IsOverlay(*canvas)) continue;
        // Unrotated, whole-pixel scale: world units are screen pixels, so glyphs can sit on them.
        context.snap = canvas->transform().Rotation() == Quaternion::identity;
        DrawCanvas(*canvas, context);
    }
}

void UiPass::DrawForCamera(const RenderView& view, std::int64_t frame) {
    // Past this check view.camera is non-null, which the WorldCamera() comparison below relies on.
    if (!view.camera) return;
    _frame = frame;
    std::vector<Canvas*> canvases = Canvas::RootCanvasesFrontToBack();
    std::reverse(canvases.begin(), canvases.end());
    Context context;
    context.viewProjection = view.projection * view.worldToCamera;
    context.viewportSize = view.pixelRect.size();
    const LayerMask mask = view.camera->CullingMask();
    for (Canvas* canvas : canvases) {
        if (!mask.Contains(canvas->gameObject().Layer())) continue;
        // The depth state is set for each canvas because both kinds can alternate in the sorted
        // list. World-space canvases also follow canvas order, not distance from the camera.
        if (canvas->renderMode() == RenderMode::WorldSpace) {
            glEnable(GL_DEPTH_TEST);
            // Equal depth passes, so an element lying exactly on a scene surface is not rejected.
            glDepthFunc(GL_LEQUAL);
        } else if (canvas->renderMode() == RenderMode::ScreenSpaceCamera &&
                   canvas->WorldCamera() == view.camera) {
            glDisable(GL_DEPTH_TEST);
        } else {
            continue;
        }
        DrawCanvas(*canvas, context);
    }
    // Puts back GL's default depth function for whatever is drawn next.
    glDepthFunc(GL_LESS);
}

void UiPass::DrawCanvas(Canvas& root, const Context& context) {
    _shader.Use();
    _shader.Set("uViewProjection", context.viewProjection);
    _shader.Set("uTexture", 0);
    glEnable(GL_BLEND);
    // Alpha has its own source factor so that blending does not thin out the target's alpha: 0.5
    // over an opaque 1 gives 0.5 + 1 * 0.5 = 1, where GL_SRC_ALPHA would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // Elements may be mirrored or seen from behind, so neither winding is culled.
    glDisable(GL_CULL_FACE);
    _batchTexture = 0;
    Visit(root.transform(), true, context);
    // The last batch is still waiting here and must be drawn before the blend and depth state are
    // restored. It also leaves _vertices empty for the next canvas, which may use another matrix.
    Flush();
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void UiPass::Visit(Transform& t, bool root, const Context& context) {
    GameObject& go = t.gameObject();
    if (!go.ActiveInHierarchy()) return;
    // Returning here also skips the children, so a disabled nested canvas hides its whole subtree.
    // The root is exempt from this test.
    if (!root)
        if (const Canvas* nested = go.GetComponent<Canvas>(); nested && !nested->Enabled()) return;
    // An object's own graphics come before its children, which therefore appear on top. A Graphic
    // of another kind than these three draws nothing, but its children are still visited.
    for (const Graphic* g : go.GetComponents<Graphic>()) {
        if (!g->IsActiveAndEnabled()) continue;
        if (const auto* image = dynamic_cast<const Image*>(g))
            AddImage(*image);
        else if (const auto* raw = dynamic_cast<const RawImage*>(g))
            AddRawImage(*raw);
        else if (const auto* text = dynamic_cast<const Text*>(g))
            AddText(*text, context);
    }
    for (Transform* child : t.Children()) Visit(*child, false, context);
}

void UiPass::UseTexture(GLuint texture) {
    if (texture != _batchTexture) {
        // Flush binds _batchTexture, so the pending quads must be drawn before it changes;
        // otherwise they would sample the new texture.
        Flush();
        _batchTexture = texture;
    }
}

void UiPass::Flush() {
    if (_vertices.empty()) return;
    // Texture 0 stands for no texture chosen yet and falls back to white, which leaves the vertex
    // colour unchanged when multiplied.
    TextureCache::Bind(_batchTexture ? _batchTexture : _textures.White(), 0);
    _stream.Draw(_vertices.data(), _vertices.size());
    ++drawCalls;
    _vertices.clear();
}

// Appends six vertices to the current batch; the caller must already have called UseTexture.
// Corners run bottom-left, top-left, top-right, bottom-right, and uvs and local() follow the same
// numbering. Corners are transformed to world space on the CPU, which lets elements with different
// matrices share a draw call.
void UiPass::AddQuad(const Matrix4x4& m, const Rect& r, const Rect& uv, const Color& c, const Rect& element,
                     const float shape[4], bool snap) {
    Vector3 corners[4] = {
        m.MultiplyPoint3x4({r.xMin(), r.yMin(), 0.0f}), m.MultiplyPoint3x4({r.xMin(), r.yMax(), 0.0f}),
        m.MultiplyPoint3x4({r.xMax(), r.yMax(), 0.0f}), m.MultiplyPoint3x4({r.xMax(), r.yMin(), 0.0f})};
    if (snap) {
        // Move the quad so its bottom-left corner sits on a pixel corner; the size is kept.
        const Vector3 shift(std::round(corners[0].x) - corners[0].x, std::round(corners[0].y) - corners[0].y,
                            0.0f);
        // All four corners get the same shift: a bottom-left of (10.3, 20.6) moves the quad by
        // (-0.3, +0.4).
        for (Vector3& corner : corners) corner += shift;
    }
    const Vector2 uvs[4] = {
        {uv.xMin(), uv.yMin()}, {uv.xMin(), uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.yMin()}};
    const auto local = [&](int i) {
        const float x = i >= 2 ? r.xMax() : r.xMin();
        const float y = (i == 1 || i == 2) ? r.yMax() : r.yMin();
        // Position as a fraction of the element, which the shader uses for shapes and fills. A
        // zero-sized element gives 0 instead of dividing by zero.
        return Vector2(element.width != 0.0f ? (x - element.x) / element.width : 0.0f,
                       element.height != 0.0f ? (y - element.y) / element.height : 0.0f);
    };
    // Two triangles that share the diagonal from bottom-left to top-right.
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i : order) {
        const Vector2 l = local(i);
        _vertices.push_back(Vertex{{corners[i].x, corners[i].y, corners[i].z},
                                   {uvs[i].x, uvs[i].y},
                                   {c.r, c.g, c.b, c.a},
                                   {l.x, l.y, element.width, element.height},
                                   {shape[0], shape[1], shape[2], shape[3]}});
    }
}

void UiPass::AddImage(const Image& image) {
    const Rect r = image.rectTransform().rect();
    const Color c = image.DrawColor();
    // Leaving before UseTexture means an invisible image does not split the batch.
    if (c.a <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return;
    const Sprite* sprite = image.sprite().get();
    float shape[4] = {kPlain, 0.0f, image.FillAmount(), FillCode(image)};
    Rect uv(0.0f, 0.0f, 1.0f, 1.0f);
    // White is the default for shapes without a texture, so plain, rounded and circular images in
    // a row share one batch. A texture sprite whose texture is null also ends up as a plain
    // rectangle.
    GLuint texture = _textures.White();
    if (sprite && sprite->kind == Sprite::Kind::Texture && sprite->texture) {
        const auto w = static_cast<float>(sprite->texture->Width()),
                   h = static_cast<float>(sprite->texture->Height());
        // Texels to 0..1: a sprite at x = 64, 32 wide, in a texture 256 wide covers u from 0.25 to
        // 0.375.
        uv = Rect(sprite->rect.x / w, sprite->rect.y / h, sprite->rect.width / w, sprite->rect.height / h);
        texture = _textures.Resolve(sprite->texture);
    } else if (sprite && sprite->kind == Sprite::Kind::RoundedRect) {
        shape[0] = kRounded;
        shape[1] = sprite->cornerRadius;
    } else if (sprite && sprite->kind == Sprite::Kind::Circle) {
        shape[0] = kCircle;
    }
    UseTexture(texture);
    AddQuad(image.transform().LocalToWorldMatrix(), r, uv, c, r, shape, false);
}

void UiPass::AddRawImage(const RawImage& image) {
    const Rect r = image.rectTransform().rect();
    const Color c = image.DrawColor();
    if (c.a <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return;
    // Fill code 0 turns the fill test off, so a raw image is drawn whole.
    const float shape[4] = {kPlain, 0.0f, 1.0f, 0.0f};
    UseTexture(image.texture() ? _textures.Resolve(image.texture()) : _textures.White());
    AddQuad(image.transform().LocalToWorldMatrix(), r, image.UvRect(), c, r, shape, false);
}

// Returns the atlas for this pixel size, building and uploading it on first use. The pointer stays
// valid while other sizes are added, since map nodes do not move, but ends when that entry is
// evicted.
UiPass::Atlas* UiPass::AtlasFor(int pixelSize) {
    auto it = _atlases.find(pixelSize);
    if (it == _atlases.end()) {
        if (_atlases.size() >= kMaxAtlases) {
            // Eviction happens before the insert, so the map never holds more than kMaxAtlases
            // entries. The scan is linear over that small number.
            auto oldest = std::min_element(
                _atlases.begin(), _atlases.end(),
                [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
            glDeleteTextures(1, &oldest->second.texture);
            _atlases.erase(oldest);
        }
        Atlas atlas;
        atlas.font = std::make_unique<FontAtlas>(_font, pixelSize);
        glActiveTexture(GL_TEXTURE0 + TextureCache::kUploadUnit);
        glGenTextures(1, &atlas.texture);
        glBindTexture(GL_TEXTURE_2D, atlas.texture);
        // Rows are one byte per pixel without padding; with the default alignment of 4, a width
        // that is not a multiple of 4 would be read skewed.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.font->Width(), atlas.font->Height(), 0, GL_RED,
                     GL_UNSIGNED_BYTE, atlas.font->Bitmap().data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        // The default minifying filter expects mipmaps, and without them the texture would be
        // incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        it = _atlases.emplace(pixelSize, std::move(atlas)).first;
    }
    it->second.lastUsed = _frame;
    return &it->second;
}

void UiPass::AddText(const Text& text, const Context& context) {
    if (!_font || text.text().empty()) return;
    const Color c = text.DrawColor();
    const Rect r = text.rectTransform().rect();
    if (c.a <= 0.0f) return;
    // Pixels per local unit: the projected length of one local unit up, at the element.
    const Matrix4x4& m = text.transform().LocalToWorldMatrix();
    // Projects the element's origin and the point one unit up to pixels; the viewport offset is
    // left out because it cancels in the difference. On an overlay canvas with scale 1.5 the
    // result is 1.5 pixels per unit, so font size 24 picks a 36 pixel atlas.
    const Vector4 a = context.viewProjection * Vector4(m.MultiplyPoint3x4(Vector3::zero), 1.0f);
    const Vector4 b = context.viewProjection * Vector4(m.MultiplyPoint3x4(Vector3::up), 1.0f);
    if (a.w <= 0.0f || b.w <= 0.0f) return;  // behind the camera
    const Vector2 pa(a.x / a.w * context.viewportSize.x * 0.5f, a.y / a.w * context.viewportSize.y * 0.5f);
    const Vector2 pb(b.x / b.w * context.viewportSize.x * 0.5f, b.y / b.w * context.viewportSize.y * 0.5f);
    const float pixelsPerUnit = (pb - pa).Magnitude();
    // Written as a negated comparison so that NaN is rejected as well as zero, as from a scale of
    // 0.
    if (!(pixelsPerUnit > 0.0f) || !std::isfinite(pixelsPerUnit)) return;
    const int pixelSize = std::clamp(
        static_cast<int>(std::lround(static_cast<float>(text.FontSize()) * pixelsPerUnit)), 4, 256);

    Atlas* atlas = AtlasFor(pixelSize);
    TextLayoutSettings settings;
    settings.rect = r;
    // Uses the clamped size, so the text keeps its local size when the atlas cannot match the
    // screen: font size 24 wanting 480 pixels gets 256, and 24 / 256 units per pixel still make 24
    // units.
    settings.unitsPerPixel = static_cast<float>(text.FontSize()) / static_cast<float>(pixelSize);
    settings.alignment = text.alignment();
    settings.horizontal = text.horizontalOverflow();
    settings.vertical = text.verticalOverflow();
    settings.snap = context.snap;
    const std::vector<GlyphQuad> quads = LayoutText(text.text(), *atlas->font, settings);
    if (quads.empty()) return;
    UseTexture(atlas->texture);
    const float shape[4] = {kGlyph, 0.0f, 1.0f, 0.0f};
    for (const GlyphQuad& q : quads) AddQuad(m, q.position, q.uv, c, q.position, shape, context.snap);
}

}  // namespace engine::gl
