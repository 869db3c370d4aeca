/*
 * Routes an animator callback by its function name to one of two events; only one carries text,
 * copied into a std::string because its subscribers take that type.
 */
#include "core/util/AnimEventTriggerDetector.h"

namespace game {

void AnimEventTriggerDetector::OnAnimEvent(std::string_view eventKey) {
    AnimEventOccured.Raise(std::string(eventKey));
}

void AnimEventTriggerDetector::OnAnimEventNonParam() {
    AnimEventOccuredNonParam.Raise();
}

void AnimEventTriggerDetector::OnAnimationEvent(std::string_view function, std::string_view text) {
    if (function == "OnAnimEvent")
        OnAnimEvent(text);
    else if (function == "OnAnimEventNonParam")
        OnAnimEventNonParam();
}

}  // namespace game
