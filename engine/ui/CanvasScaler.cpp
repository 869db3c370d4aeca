/*
 * Works out the pixels-per-unit factor that a canvas asks for during its layout. The setters check
 * and store a value, then refresh the canvas on the same object, which calls back into
 * ComputeScaleFactor; the value must therefore be stored before RefreshCanvas runs.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
bool IsPositive(float v) {
    return std::isfinite(v) && v > 0.0f;
}
}  // namespace

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
    _mode = mode;
    RefreshCanvas();
}

void CanvasScaler::SetScaleFactor(float factor) {
    if (!IsPositive(factor)) {
        log::Error("canvas scaler '{}': scale factor {} is not positive; kept {}", gameObject().Name(),
                   factor, _scaleFactor);
        return;
    }
    _scaleFactor = factor;
    RefreshCanvas();
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    if (!IsPositive(resolution.x) || !IsPositive(resolution.y)) {
        log::Error("canvas scaler '{}': reference resolution {} x {} is not positive; kept {} x {}",
                   gameObject().Name(), resolution.x, resolution.y, _referenceResolution.x,
                   _referenceResolution.y);
        return;
    }
    _referenceResolution = resolution;
    RefreshCanvas();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    if (!(match >= 0.0f && match <= 1.0f)) {
        log::Warn("canvas scaler '{}': match {} is outside 0..1; clamped", gameObject().Name(), match);
        // NaN becomes 0, which matches the width.
        match = std::isnan(match) ? 0.0f : Mathf::Clamp01(match);
    }
    _match = match;
    RefreshCanvas();
}

float CanvasScaler::ComputeScaleFactor(Vector2 pixels) const {
    if (_mode == ScaleMode::ConstantPixelSize) return _scaleFactor;
    // A zero side would have a logarithm of minus infinity and could bring the factor down to 0,
    // by which the canvas divides its size.
    if (!IsPositive(pixels.x) || !IsPositive(pixels.y)) return 1.0f;
    const float logWidth = std::log2(pixels.x / _referenceResolution.x);
    const float logHeight = std::log2(pixels.y / _referenceResolution.y);
    // Blending logarithms lets opposite ratios cancel: with width ratio 2, height ratio 0.5 and
    // match 0.5, the logs 1 and -1 blend to 0 and the factor is 1, where a plain average would
    // give 1.25.
    return std::exp2(Mathf::Lerp(logWidth, logHeight, _match));
}

void CanvasScaler::RefreshCanvas() {
    // A disabled canvas can be skipped because it lays itself out when enabled.
    if (auto* canvas = gameObject().GetComponent<Canvas>(); canvas && canvas->IsActiveAndEnabled())
        canvas->Refresh();
}

}  // namespace engine
