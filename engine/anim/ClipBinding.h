#pragma once
// A clip bound to the hierarchy of an animated object: its curves grouped per target property
// (the three Euler curves of one target write one rotation, the four channels of one colour
// write one colour), each group holding a handle to its target transform. Built when a state
// first plays after the animator (re)binds; a path that names no descendant is logged once and
// skipped. Internal to the animator.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine::anim_detail {

class ClipBinding {
public:
    bool IsBound() const { return _bound; }
    void Bind(const AnimationClip& clip, Transform& root, std::string_view ownerName);
    void Reset() {
        _groups.clear();
        _bound = false;
    }

    // Writes the clip's values at clip time `time`. `keepGoing` is asked after each write that
    // runs other code (an activity change): false stops the rest of the writes.
    void Apply(const AnimationClip& clip, float time, const std::function<bool()>& keepGoing) const;

private:
    enum class Kind { Position, Rotation, Scale, Active, Color, BlendShape };
    struct Group {
        Kind kind;
        Ref<Transform> target;
        std::string name;                  // colour property or blend shape
        int curves[4] = {-1, -1, -1, -1};  // indices into the clip's curves, per component
        Vector3 restEuler;                 // rotation components without a curve
    };

    std::vector<Group> _groups;
    bool _bound = false;
};

}  // namespace engine::anim_detail
