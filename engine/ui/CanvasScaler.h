#pragma once
// How big a screen-space canvas's units are on the screen. Sits on the canvas object; it sets the
// canvas's ScaleFactor() (pixels per canvas unit) whenever the canvas is laid out.
//
// - ConstantPixelSize (the default): the factor is ScaleFactor() (default 1).
// - ScaleWithScreenSize: the layout is made for ReferenceResolution() (default 800 x 600) and
//   scaled to the screen, matching its width (MatchWidthOrHeight() 0), its height (1) or a blend
//   in between, taken on a logarithmic scale:
//       factor = 2 ^ Lerp(log2(screen.x / reference.x), log2(screen.y / reference.y), match)
// A world-space canvas is not scaled. Bad values are logged: a factor or a reference side that is
// not a positive finite number is skipped, a match outside 0..1 is clamped.

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

class Canvas;

class CanvasScaler final : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode() const { return _mode; }
    void SetUiScaleMode(ScaleMode mode);
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor);
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution);
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);

    // The factor for a canvas covering `pixels`.
    float ComputeScaleFactor(Vector2 pixels) const;

protected:
    void OnEnable() override { RefreshCanvas(); }
    void OnDisable() override { RefreshCanvas(); }

private:
    void RefreshCanvas();

    ScaleMode _mode = ScaleMode::ConstantPixelSize;
    float _scaleFactor = 1.0f;
    Vector2 _referenceResolution{800.0f, 600.0f};
    float _match = 0.0f;
};

}  // namespace engine
