#pragma once
// A camera: how the scene is projected onto the screen or a render texture, and every
// conversion between world, viewport and screen coordinates.
//
// Conventions (shared by the whole render module, see Render.h):
// - World space is left-handed, y up; the camera looks along its transform's +z (Forward()),
//   with +x to the right of the image and +y up. The camera's scale is ignored.
// - Screen coordinates are pixels of the whole render target (the screen, or the target
//   texture when one is set), origin at the bottom-left, x right, y up.
// - Viewport coordinates are normalised to the camera's own pixel rect: (0, 0) its bottom-left,
//   (1, 1) its top-right. The pixel rect is rect() (normalised, default 0, 0, 1, 1) clipped to
//   0..1 and scaled to the target size.
// - The z of a screen or viewport point is the depth along the camera's forward axis in world
//   units (the distance from the camera's plane; at the centre of the view it is the distance
//   from the camera). WorldTo...Point returns that depth in z; ...ToWorldPoint takes it. Points
//   off screen (viewport outside 0..1) and behind the camera convert exactly by the same
//   formulas, so every conversion round-trips; a point on the camera's plane (depth 0) has no
//   perspective image (its x and y become infinite).
// - Rays start on the near plane and point away from the camera through the point: for a
//   perspective camera from the camera's position, for an orthographic one along Forward().
// - Matrices follow engine/math: WorldToCameraMatrix() = Scale(1, 1, -1) * Inverse(TRS(position,
//   rotation, 1)) (a right-handed view space looking down -z), ProjectionMatrix() the OpenGL
//   projection (Perspective with the vertical field of view, or Ortho with half-height
//   OrthographicSize() and half-width OrthographicSize() * Aspect()).
// - Aspect() is the pixel rect's width / height (1 when the rect is empty).
// - Invalid settings are logged and skipped: a field of view outside (0, 180), an orthographic
//   size that is not positive, a near clip plane that is not finite. A perspective camera uses a
//   near plane of at least 0.001 (an orthographic one may use 0 or less); a far plane closer than
//   the near one is used as near + 0.01, so near and far may be set in either order.
// - An empty pixel rect (zero width or height) has no screen mapping: its conversions divide by
//   zero.
//
// Rendering: while active and enabled the render system draws the camera every frame, in order
// of Depth() (lower first; ties in creation order), into TargetTexture() when set. Render() draws
// it once at once, also when disabled. Main() is the first enabled camera tagged "MainCamera";
// AllCameras() the enabled ones in depth order.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera final : public Component {
public:
    // Projection.
    bool Orthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    float FieldOfView() const { return _fieldOfView; }  // vertical, degrees
    void SetFieldOfView(float degrees);
    float OrthographicSize() const { return _orthographicSize; }  // half the view height, world units
    void SetOrthographicSize(float size);
    float NearClipPlane() const { return _near; }
    void SetNearClipPlane(float distance);
    float FarClipPlane() const { return _far; }
    void SetFarClipPlane(float distance) { _far = distance; }

    // Clearing and filtering.
    CameraClearFlags ClearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    Color BackgroundColor() const { return _background; }
    void SetBackgroundColor(const Color& color) { _background = color; }
    LayerMask CullingMask() const { return _cullingMask; }
    void SetCullingMask(LayerMask mask) { _cullingMask = mask; }
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }

    // Where it draws.
    Rect rect() const { return _rect; }  // normalised viewport rect
    void SetRect(const Rect& normalised) { _rect = normalised; }
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return _target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { _target = std::move(texture); }
    // Size of the render target: the target texture, or the screen.
    Vector2 TargetSize() const;
    Rect PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    // Draws this camera once now through the installed backend.
    void Render();

    static Camera* Main();
    static std::vector<Camera*> AllCameras();
    static int AllCamerasCount();

    // Matrices.
    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 CameraToWorldMatrix() const;
    Matrix4x4 ProjectionMatrix() const;

    // Conversions (see the conventions above).
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ScreenPointToRay(const Vector2& screen) const { return ScreenPointToRay(Vector3(screen)); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Half extents of the view at depth 1 (perspective) or of the view (orthographic).
    Vector2 HalfExtents() const;
    float EffectiveNear() const;
    float EffectiveFar() const;

    bool _orthographic = false;
    float _fieldOfView = 60.0f;
    float _orthographicSize = 5.0f;
    float _near = 0.3f;
    float _far = 1000.0f;
    CameraClearFlags _clearFlags = CameraClearFlags::Skybox;
    Color _background{0.192f, 0.302f, 0.475f, 0.0f};
    LayerMask _cullingMask = LayerMask::Everything();
    float _depth = 0.0f;
    Rect _rect{0.0f, 0.0f, 1.0f, 1.0f};
    std::shared_ptr<RenderTexture> _target;
};

}  // namespace engine
