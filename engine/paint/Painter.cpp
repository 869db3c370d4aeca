/*
 * Keeps a brush within valid ranges and, once per frame, turns the tool's movement into stamp
 * centres that it passes to each reachable paintable. The centres are worked out once and shared
 * by all targets, and the last position links one frame's segment to the next.
 */
#include "engine/paint/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/paint/PaintSystem.h"
#include "engine/paint/Paintable.h"
#include "engine/paint/Stroke.h"

namespace engine {

void Painter::SetRadius(float radius) {
    if (!(radius > 0.0f) || !std::isfinite(radius)) {
        log::Error("painter '{}': radius {} is not a positive number; kept {}", gameObject().Name(), radius,
                   _brush.radius);
        return;
    }
    _brush.radius = radius;
}

void Painter::SetHardness(float hardness) {
    if (std::isnan(hardness)) {
        log::Error("painter '{}': hardness is NaN; kept {}", gameObject().Name(), _brush.hardness);
        return;
    }
    // Infinities are accepted and clamp to 0 or 1. NaN has to be refused beforehand because clamp
    // would let it through.
    _brush.hardness = std::clamp(hardness, 0.0f, 1.0f);
}

void Painter::SetOpacity(float opacity) {
    if (std::isnan(opacity)) {
        log::Error("painter '{}': opacity is NaN; kept {}", gameObject().Name(), _brush.opacity);
        return;
    }
    _brush.opacity = std::clamp(opacity, 0.0f, 1.0f);
}

void Painter::SetSpacing(float fraction) {
    if (std::isnan(fraction)) {
        log::Error("painter '{}': spacing is NaN; kept {}", gameObject().Name(), _spacing);
        return;
    }
    // The lower bound keeps the stamp step above zero: with radius 2 the step lies between 0.1 and
    // 2.
    _spacing = std::clamp(fraction, 0.05f, 1.0f);
}

void Painter::LateUpdate() {
    const Vector3 position = transform().Position();
    _centres.clear();
    if (_hasLast)
        StrokeStamps(_last, position, _spacing * _brush.radius, _centres);
    else
        _centres.push_back(position);
    // Recorded even if nothing gets painted, so the next segment starts here.
    _last = position;
    _hasLast = true;

    const std::vector<Ref<Paintable>>& paintables = PaintSystem::Get().Paintables();
    for (std::size_t i = 0; i < paintables.size(); ++i) {
        Paintable* paintable = paintables[i].Get();
        if (!paintable || !paintable->IsActiveAndEnabled()) continue;
        if (!_targets.Contains(paintable->gameObject().Layer())) continue;
        paintable->Paint(_centres, _brush);
    }
}

}  // namespace engine
