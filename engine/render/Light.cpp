/*
 * Checks light values in the setters, so a rejected value leaves the old one in place, and enters
 * the light in the render system's list while it is enabled.
 */
#include "engine/render/Light.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void Light::SetIntensity(float intensity) {
    // Written as a negated comparison so that NaN, which fails every comparison, is rejected too;
    // isfinite then catches infinity.
    if (!(intensity >= 0.0f) || !std::isfinite(intensity)) {
        log::Error("light '{}': intensity {} is negative or not finite; kept {}", gameObject().Name(),
                   intensity, _intensity);
        return;
    }
    _intensity = intensity;
}

void Light::SetRange(float range) {
    if (!(range > 0.0f) || !std::isfinite(range)) {
        log::Error("light '{}': range {} is not positive; kept {}", gameObject().Name(), range, _range);
        return;
    }
    _range = range;
}

void Light::SetShadowStrength(float strength) {
    // Tested before the clamp, which would let NaN through; infinity simply becomes 1.
    if (std::isnan(strength)) {
        log::Error("light '{}': shadow strength is not a number; kept {}", gameObject().Name(), _shadowStrength);
        return;
    }
    _shadowStrength = std::clamp(strength, 0.0f, 1.0f);
}

void Light::OnEnable() {
    RenderSystem::Add(RenderSystem::Get()._lights, *this);
}

void Light::OnDisable() {
    // Without a current world or a render system there is no list to leave, so nothing happens.
    if (World* world = World::TryCurrent())
        if (RenderSystem* rs = world->FindSystem<RenderSystem>()) RenderSystem::Remove(rs->_lights, *this);
}

}  // namespace engine
