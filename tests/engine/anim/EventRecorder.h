#pragma once
// Test double: records every animation event its object's animator delivers, with the frame it
// came in and the state time at which it fired; an optional hook runs inside the handler.

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace engine::test {

struct RecordedEvent {
    std::string function;
    std::string text;
    std::int64_t frame;
    float stateTime;  // seconds into the state when it fired
};

class EventRecorder final : public Component, public IAnimationEventReceiver {
public:
    void OnAnimationEvent(std::string_view function, std::string_view text) override {
        float stateTime = 0.0f;
        if (auto* a = gameObject().GetComponent<Animator>()) {
            const AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
            const float rate = std::fabs(info.speed * info.speedMultiplier);
            stateTime = info.normalizedTime * info.length * (rate > 0.0f ? rate : 1.0f);
        }
        events.push_back({std::string(function), std::string(text), Time::FrameCount(), stateTime});
        if (hook) hook(function, text);
    }

    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& e : events) out.push_back(e.text.empty() ? e.function : e.text);
        return out;
    }

    std::vector<RecordedEvent> events;
    std::function<void(std::string_view, std::string_view)> hook;
};

// A clip of `length` seconds with events named by their text (function "OnAnimEvent").
inline std::shared_ptr<AnimationClip> ClipWithEvents(std::string name, float length,
                                                     std::vector<std::pair<float, std::string>> events) {
    auto clip = std::make_shared<AnimationClip>(std::move(name));
    clip->SetLength(length);
    for (auto& [t, text] : events) clip->AddEvent(t, "OnAnimEvent", text);
    return clip;
}

}  // namespace engine::test
