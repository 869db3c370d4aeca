#pragma once
// An animation clip: float curves bound to properties of the animated object or of its
// descendants, and animation events. Clips are shared assets (std::shared_ptr), built in code:
//
//   auto clip = std::make_shared<AnimationClip>("Lid_Open");
//   clip->SetCurve("Lid", AnimatedProperty::LocalEulerX, AnimationCurve::Linear(0, 0, 0.5f, -90));
//   clip->SetCurve("", AnimatedProperty::ColorA, AnimationCurve::Linear(0, 1, 0.5f, 0));
//   clip->SetCurve("Body", AnimatedProperty::BlendShapeWeight, curve, "Squash");
//   clip->AddEvent(0.5f, "OnAnimEvent", "Opened");
//
// - A curve's `path` names the target relative to the animated object, as Transform::Find takes
//   it ("Arm/Hand"); "" is the animated object itself.
// - Transform curves write single components of the local position, the local Euler angles
//   (degrees) and the local scale; components without a curve keep their value (for rotation,
//   the value the target had when the animator bound the clip, since Euler angles read back from
//   a rotation are not unique).
// - Active: the target is active while the curve's value is at least 0.5.
// - Colour curves write channels of a colour property (`name`, "_Color" when empty) through the
//   target renderer's property block, so the shared material is never cloned; channels without a
//   curve keep the block's value, or the material's when the block has none.
// - BlendShapeWeight writes the weight (0..100) of the blend shape called `name` on the target's
//   SkinnedMeshRenderer.
// - Length: SetLength() when given, else the time of the last key or event. A clip shorter than
//   a millisecond plays as a one-second clip (a pose clip with keys only at 0 still advances and
//   reaches its exit times), and so does a state without a clip.
// - Events are kept sorted by time (equal times in the order added). Event times outside
//   [0, length] play at the nearest end.
// - Invalid input (a NaN or negative time, an empty function name, a property that needs a name
//   without one) is logged and the call ignored.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/math/AnimationCurve.h"

namespace engine {

enum class AnimatedProperty : std::uint8_t {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalEulerX,
    LocalEulerY,
    LocalEulerZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    Active,
    ColorR,
    ColorG,
    ColorB,
    ColorA,
    BlendShapeWeight,
};

struct ClipCurve {
    std::string path;
    AnimatedProperty property = AnimatedProperty::LocalPositionX;
    std::string name;  // colour property or blend-shape name
    AnimationCurve curve;
};

class AnimationClip {
public:
    static constexpr float kMinLength = 0.001f;
    static constexpr float kFallbackLength = 1.0f;

    explicit AnimationClip(std::string name = "AnimationClip") : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // Adds the curve, or replaces the one already bound to the same path, property and name.
    void SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve, std::string name = {});
    const std::vector<ClipCurve>& Curves() const { return _curves; }

    void AddEvent(float time, std::string functionName, std::string stringParameter = {});
    void AddEvent(AnimationEvent event);
    const std::vector<AnimationEvent>& Events() const { return _events; }

    // The clip's length as set or derived (see above); PlaybackLength() is what a state plays.
    float Length() const;
    void SetLength(float seconds);
    float PlaybackLength() const;

private:
    std::string _name;
    std::vector<ClipCurve> _curves;
    std::vector<AnimationEvent> _events;
    float _length = -1.0f;  // < 0: derived
};

}  // namespace engine
