#pragma once
// Base of the visible UI elements (Image, RawImage, Text): a colour, whether it catches pointers,
// and the tint its control sets (Selectable's colour transition).
//
// - A graphic is drawn and hit only while it is active and enabled and every Canvas at or above it
//   is enabled (see Canvas.h for nesting).
// - RaycastTarget() (default true) says whether pointer hit testing sees it; an invisible graphic
//   (alpha 0) that is a raycast target still catches pointers, as an input blocker should.
// - Tint() multiplies color() when drawn; controls set it, game code sets color().
//   DrawColor() = color() * Tint(), with alpha also multiplied by the CanvasGroups above it.
// - The graphic's RectTransform is added with it when missing.

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    const Color& color() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    const Color& Tint() const { return _tint; }
    void SetTint(const Color& tint) { _tint = tint; }
    Color DrawColor() const;

    RectTransform& rectTransform() const;
    // The nearest canvas at or above this graphic (enabled or not), or nullptr.
    Canvas* canvas() const;

protected:
    Graphic() = default;
    void Awake() override;

private:
    Color _color = Color::white;
    Color _tint = Color::white;
    bool _raycastTarget = true;
};

}  // namespace engine
