/*
 * Builds a clip from curves and events and works out how long it plays. Setters normalise or
 * reject input before storing it, so the curve list holds one entry per path, property and name,
 * and the event list stays in time order. Length relies on that order when it takes the last
 * event.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"

namespace engine {

namespace {
bool NeedsName(AnimatedProperty p) {
    return p == AnimatedProperty::BlendShapeWeight;
}
bool IsColor(AnimatedProperty p) {
    // Relies on ColorR to ColorA being adjacent in the enumeration.
    return p >= AnimatedProperty::ColorR && p <= AnimatedProperty::ColorA;
}
}  // namespace

void AnimationClip::SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve,
                             std::string name) {
    if (NeedsName(property) && name.empty()) {
        log::Error("clip '{}': a blend-shape curve on '{}' needs the blend shape's name; ignored", _name,
                   path);
        return;
    }
    // Names are settled before the search, so an empty colour name and "_Color" replace the same
    // curve.
    if (IsColor(property) && name.empty()) name = "_Color";
    if (!IsColor(property) && !NeedsName(property)) name.clear();
    for (ClipCurve& c : _curves) {
        if (c.path == path && c.property == property && c.name == name) {
            c.curve = std::move(curve);
            return;
        }
    }
    _curves.push_back(ClipCurve{std::move(path), property, std::move(name), std::move(curve)});
}

void AnimationClip::AddEvent(float time, std::string functionName, std::string stringParameter) {
    AddEvent(AnimationEvent{time, std::move(functionName), std::move(stringParameter)});
}

void AnimationClip::AddEvent(AnimationEvent event) {
    if (!std::isfinite(event.time) || event.time < 0.0f) {
        log::Error("clip '{}': event '{}' at time {} is invalid; ignored", _name, event.functionName,
                   event.time);
        return;
    }
    if (event.functionName.empty()) {
        log::Error("clip '{}': an event at {} has no function name; ignored", _name, event.time);
        return;
    }
    // upper_bound lands after equal times: with events at 0.2 and 0.5, a new one at 0.5 goes last.
    auto at = std::upper_bound(_events.begin(), _events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    _events.insert(at, std::move(event));
}

float AnimationClip::Length() const {
    // A set length of 0 counts too and is returned as 0; only the initial -1 falls through to the
    // derived length.
    if (_length >= 0.0f) return _length;
    float end = 0.0f;
    for (const ClipCurve& c : _curves)
        if (!c.curve.keys().empty()) end = std::max(end, c.curve.keys().back().time);
    if (!_events.empty()) end = std::max(end, _events.back().time);
    return end;
}

void AnimationClip::SetLength(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        log::Error("clip '{}': length {} is invalid; ignored", _name, seconds);
        return;
    }
    _length = seconds;
}

float AnimationClip::PlaybackLength() const {
    const float length = Length();
    return length < kMinLength ? kFallbackLength : length;
}

}  // namespace engine
