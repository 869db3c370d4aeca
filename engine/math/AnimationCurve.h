#pragma once

// A keyframed float curve: cubic Hermite segments between keys sorted by time.
//
// - Between keys k0 and k1 the value follows the Hermite cubic with k0.outTangent and k1.inTangent
//   (slopes in value per unit time). An infinite tangent on either side makes the segment a step that
//   holds k0.value.
// - Outside the key range the curve is clamped: the first key's value before it, the last key's after.
//   An empty curve evaluates to 0; a NaN time evaluates to the first key's value.
// - Keys stay sorted by time. AddKey refuses (returns -1) a key at a time that already has one;
//   otherwise it returns the new key's index. Keys given to the constructor or SetKeys are sorted
//   stably; where two of them share a time the curve jumps there.
// - A key time that is NaN throws std::invalid_argument (it cannot be ordered).
// - length() is the number of keys.
// - Linear and EaseInOut with t0 == t1 give a one-key curve.

#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
    constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}

    friend constexpr bool operator==(const Keyframe& a, const Keyframe& b) = default;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;

    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    int AddKey(const Keyframe& key);

    const std::vector<Keyframe>& keys() const { return _keys; }
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(_keys.size()); }

private:
    std::vector<Keyframe> _keys;
};

}  // namespace engine
