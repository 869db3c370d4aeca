/*
 * SetKeys cleans each key list once, so Evaluate can rely on sorted times in 0..1. Colour and
 * alpha are sampled separately and may have different key times.
 */
#include "engine/particles/Gradient.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"

namespace engine {

namespace {

template <class Key>
void Clean(std::vector<Key>& keys) {
    // NaN has to go before the sort, since it breaks the ordering the comparison needs and
    // clamping would not remove it.
    std::erase_if(keys, [](const Key& k) {
        if (!std::isnan(k.time)) return false;
        log::Warn("gradient key with a NaN time dropped");
        return true;
    });
    for (Key& k : keys) k.time = std::clamp(k.time, 0.0f, 1.0f);
    // Stable, so keys sharing a time keep their given order and form a hard step: the first
    // applies at that time, the last just after it.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// Index of the first key after `t` (keys sorted), and the blend factor from the one before.
template <class Key, class Get, class Lerp>
auto Sample(const std::vector<Key>& keys, float t, Get get, Lerp lerp) {
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    // The loop needs no bound check, because t is below the last key's time here.
    std::size_t i = 1;
    while (keys[i].time < t) ++i;
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    const float span = b.time - a.time;
    // Keys at 0.2 and 0.6 with t = 0.3 blend by 0.25.
    return lerp(get(a), get(b), span > 0.0f ? (t - a.time) / span : 1.0f);
}

}  // namespace

Gradient Gradient::Between(const Color& start, const Color& end) {
    Gradient g;
    g.SetKeys({{start, 0.0f}, {end, 1.0f}}, {{start.a, 0.0f}, {end.a, 1.0f}});
    return g;
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    Clean(colorKeys);
    Clean(alphaKeys);
    _colorKeys = std::move(colorKeys);
    _alphaKeys = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    const float t = std::isnan(time) ? 0.0f : std::clamp(time, 0.0f, 1.0f);
    Color c = Color::white;
    if (!_colorKeys.empty()) {
        c = Sample(
            _colorKeys, t, [](const GradientColorKey& k) { return k.color; },
            [](Color a, Color b, float f) { return Color::LerpUnclamped(a, b, f); });
    }
    // Discards any alpha held in the colour keys.
    c.a = 1.0f;
    if (!_alphaKeys.empty()) {
        c.a = Sample(
            _alphaKeys, t, [](const GradientAlphaKey& k) { return k.alpha; },
            [](float a, float b, float f) { return a + (b - a) * f; });
    }
    return c;
}

}  // namespace engine
