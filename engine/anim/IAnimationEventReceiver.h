#pragma once
// How animation events reach code. A component that implements this interface receives every
// event of every clip its object's Animator plays, with the event's function name and its text
// (empty when the event carries none), and decides itself what the name means:
//
//   class EventRelay : public Component, public IAnimationEventReceiver {
//       void OnAnimationEvent(std::string_view function, std::string_view text) override {
//           if (function == "OnAnimEvent") Occurred.Raise(std::string(text));
//           else if (function == "OnAnimEventNonParam") OccurredNonParam.Raise();
//       }
//   };
//
// A component with a named event method does the same with its own name
// (`if (function == "OnAnimationEnd") OnAnimationEnd();`).
//
// Delivery: synchronously from the animator's update (FramePhase::Animation), to each receiver on
// the animator's own object in component order, whether or not the receiver is enabled (an event
// is a message to the object). Receivers on other objects, parents or children get nothing. An
// event that no component understands is simply ignored. A receiver may change the animator
// (parameters, Play, enabled, its object's activity) or destroy objects from the handler; see
// Animator.h for what that does to the rest of the frame.

#include <string_view>

namespace engine {

class IAnimationEventReceiver {
public:
    virtual void OnAnimationEvent(std::string_view function, std::string_view text) = 0;

protected:
    ~IAnimationEventReceiver() = default;
};

}  // namespace engine
