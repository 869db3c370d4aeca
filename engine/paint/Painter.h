#pragma once
// A painting tool: while its object is active and it is enabled, it paints every frame with a
// sphere brush at its world position (see Brush.h for radius, hardness, colour, opacity and the
// blend modes) on the active and enabled paintables whose object's layer is in Targets()
// (default: every layer).
//
// Strokes: each frame (in LateUpdate, after movement, tweens and animation have placed the
// tool) the brush is stamped along the segment from the last frame's position to the current one
// at steps of at most Spacing() * radius (see Stroke.h), so a fast move leaves no gaps; the first
// frame after the painter becomes active stamps once where it is, so a painter switched off and
// on elsewhere does not draw a line between the two places. A resting painter stamps once per
// frame where it rests (Replace and Restore then settle; AlphaBlend keeps building up).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/paint/Brush.h"

namespace engine {

class Painter final : public Component {
public:
    const Brush& GetBrush() const { return _brush; }

    float Radius() const { return _brush.radius; }
    // World units; a value that is not a positive number is logged and ignored.
    void SetRadius(float radius);
    float Hardness() const { return _brush.hardness; }
    // Clamped to 0..1; NaN is logged and ignored.
    void SetHardness(float hardness);
    Color color() const { return Color(_brush.color); }
    void SetColor(const Color& color) { _brush.color = Color32(color); }
    float Opacity() const { return _brush.opacity; }
    // Clamped to 0..1; NaN is logged and ignored.
    void SetOpacity(float opacity);
    BlendMode Mode() const { return _brush.mode; }
    void SetMode(BlendMode mode) { _brush.mode = mode; }

    // Stamp spacing as a fraction of the radius (default 0.25); clamped to 0.05..1, NaN ignored.
    float Spacing() const { return _spacing; }
    void SetSpacing(float fraction);

    LayerMask Targets() const { return _targets; }
    void SetTargets(LayerMask targets) { _targets = targets; }

protected:
    void OnEnable() override { _hasLast = false; }
    void OnDisable() override { _hasLast = false; }
    void LateUpdate() override;

private:
    Brush _brush;
    float _spacing = 0.25f;
    LayerMask _targets = LayerMask::Everything();
    bool _hasLast = false;
    Vector3 _last;
    std::vector<Vector3> _centres;
};

}  // namespace engine
