#pragma once
// Fires a scene-configured event once, when a watched object has moved past a z coordinate.
//
// - Init() (a target for scene events) starts polling: first after CheckStartTime seconds, then
//   every CheckPeriod seconds, in scaled time (a period of 0 or less polls every frame). Calling
//   Init again restarts the polling from its first delay.
// - Each poll: when FinishValue < the watched transform's world z and the checker has not
//   finished, it finishes: polling stops and FinishEvent is invoked. With no transform set a poll
//   does nothing.
// - Disabling the component (or deactivating its object) stops the polling; FinishCheck() marks
//   the checker finished and stops polling without invoking the event. A finished checker never
//   fires again.
//
// Scene data sets the public fields. The polling is a task hosted on this component, so the
// object must be active when Init is called (the engine logs and refuses a task otherwise).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Tasks.h"
#include "engine/ui/UIEvent.h"

namespace game {

class FinishPositionChecker final : public engine::Component {
public:
    engine::Ref<engine::Transform> FollowTranform;
    float FinishValue = 0.0f;
    float CheckPeriod = 0.0f;
    float CheckStartTime = 0.0f;
    engine::UIEvent<> FinishEvent;

    void Init();
    void FinishCheck();

    bool IsFinished() const { return _alreadyFinished; }

protected:
    void OnDisable() override;

private:
    engine::Task Poll(float startTime, float period);
    // True when this poll finished the checker.
    bool CheckPosition();

    bool _alreadyFinished = false;
    engine::TaskHandle _polling;
};

}  // namespace game
