/*
 * Keeps the level and the shadow distance together in one per-world State, reached through
 * Settings(). Getters read it with Get() and setters write it with Mutable(). Setters check their
 * input first, so a refused value leaves both as they were.
 */
#include "engine/render/QualitySettings.h"

#include <array>
#include <cmath>

#include "engine/core/WorldStatic.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
// Indexed by level, so it needs an entry for each of Names(), the list SetQualityLevel checks
// against.
constexpr std::array<float, 6> kShadowDistance = {15.0f, 20.0f, 40.0f, 70.0f, 150.0f, 150.0f};
constexpr int kDefaultLevel = 2;

struct State {
    int level = kDefaultLevel;
    float shadowDistance = kShadowDistance[kDefaultLevel];
};

StaticValue<State>& Settings() {
    static StaticValue<State> state;
    return state;
}
}  // namespace

const std::vector<std::string>& QualitySettings::Names() {
    static const std::vector<std::string> names = {"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    return names;
}

int QualitySettings::GetQualityLevel() {
    return Settings().Get().level;
}

void QualitySettings::SetQualityLevel(int level, bool /*applyExpensiveChanges*/) {
    if (level < 0 || level >= static_cast<int>(Names().size())) {
        log::Error("quality level {} is outside 0..{}; kept {}", level, Names().size() - 1,
                   GetQualityLevel());
        return;
    }
    State& s = Settings().Mutable();
    s.level = level;
    // Drops an earlier override: after SetShadowDistance(100), choosing level 3 gives 70.
    s.shadowDistance = kShadowDistance[static_cast<std::size_t>(level)];
}

float QualitySettings::ShadowDistance() {
    return Settings().Get().shadowDistance;
}

void QualitySettings::SetShadowDistance(float distance) {
    // NaN fails >=, so the negated test catches it too; 0 is accepted.
    if (!(distance >= 0.0f) || !std::isfinite(distance)) {
        log::Error("shadow distance {} is negative or not finite; kept {}", distance, ShadowDistance());
        return;
    }
    Settings().Mutable().shadowDistance = distance;
}

}  // namespace engine
