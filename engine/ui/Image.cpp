/*
 * Keeps the fill settings consistent. A fill origin is checked against the current fill method, so
 * set the method before an origin that only it allows.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
int OriginCount(Image::FillMethod method) {
    return method == Image::FillMethod::Horizontal || method == Image::FillMethod::Vertical ? 2 : 4;
}
}  // namespace

void Image::SetFillMethod(FillMethod method) {
    _fillMethod = method;
    // Going from Radial360 with origin 3 to Horizontal leaves two origins, so 3 falls back to 0;
    // origin 1 would stay.
    if (_fillOrigin >= OriginCount(method)) _fillOrigin = 0;
}

void Image::SetFillAmount(float amount) {
    // The negated test also catches NaN, which fails both comparisons.
    if (!(amount >= 0.0f && amount <= 1.0f)) {
        log::Warn("image '{}': fill amount {} is outside 0..1; clamped", gameObject().Name(), amount);
        amount = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount);
    }
    _fillAmount = amount;
}

void Image::SetFillOrigin(int origin) {
    if (origin < 0 || origin >= OriginCount(_fillMethod)) {
        log::Error("image '{}': fill origin {} is outside 0..{} for its fill method; kept {}",
                   gameObject().Name(), origin, OriginCount(_fillMethod) - 1, _fillOrigin);
        return;
    }
    _fillOrigin = origin;
}

}  // namespace engine
