#pragma once
// The root of a UI tree: where its elements are placed and in which order canvases are hit and
// drawn.
//
// Render modes
// - ScreenSpaceOverlay: the canvas covers the screen (Screen::Width() x Height()) and lies over
//   everything else. Its Transform is driven: centre of the screen, no rotation, uniform scale =
//   ScaleFactor(), so its world space is screen pixels (z 0). No event camera.
// - ScreenSpaceCamera: the canvas covers the pixel rect of WorldCamera(), facing it at
//   PlaneDistance() (default 100) in front of it, scaled so one canvas unit is 1 / ScaleFactor()
//   pixels; the event camera is WorldCamera(). Without a camera it behaves as an overlay.
// - WorldSpace: the canvas's own Transform and RectTransform place it in the scene (nothing is
//   driven); the event camera is WorldCamera(), else Camera::Main().
// In both screen modes the root RectTransform is driven too: anchors (0, 0), pivot (0.5, 0.5),
// size delta = covered pixels / ScaleFactor(). A screen-space canvas is meant to be a root object
// (the drive sets its world position and rotation and its local scale).
//
// When it is laid out: when it is enabled, when one of its settings or its scaler's changes, when
// the screen is resized, and whenever Canvas::ForceUpdateCanvases() runs (the event system calls
// it at the start of every input stage, so a screen-space camera canvas follows its camera).
//
// Nesting: a canvas below another canvas is a plain part of its root canvas (laid out, sorted and
// hit as part of it; its own mode and sort order are not used), except that disabling it hides and
// un-hits its subtree. A disabled or inactive canvas takes no part in hit testing.
//
// Order (front first): overlay canvases before the others (they are drawn last); then the higher
// SortingOrder(); then the canvas created later. Inside a canvas later siblings are in front of
// earlier ones and children in front of their parent.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas final : public Component {
public:
    RenderMode renderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode);
    Camera* WorldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(Camera* camera);
    float PlaneDistance() const { return _planeDistance; }
    // A distance that is not a positive finite number is logged and skipped.
    void SetPlaneDistance(float distance);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // Pixels per canvas unit in the screen modes: the factor of an enabled CanvasScaler on this
    // object, else 1 (always 1 in world space).
    float ScaleFactor() const { return _scaleFactor; }
    // The camera screen points go through for this canvas's elements (see the modes above; a
    // nested canvas answers for its root).
    Camera* EventCamera() const;

    bool IsRootCanvas() const;
    // The outermost canvas at or above this one (a canvas is a root when no object above it has
    // one).
    Canvas& RootCanvas();
    const Canvas& RootCanvas() const;
    RectTransform& rectTransform();

    // Lays this canvas out now (a nested canvas: nothing to do).
    void Refresh();
    // Lays out every enabled canvas of the world.
    static void ForceUpdateCanvases();
    // Every enabled root canvas, front first (the order above).
    static std::vector<Canvas*> RootCanvasesFrontToBack();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 CoveredPixels(const Camera* camera) const;

    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> _worldCamera;
    float _planeDistance = 100.0f;
    int _sortingOrder = 0;
    float _scaleFactor = 1.0f;
};

}  // namespace engine
