#pragma once
// The burst a wheel shows when it stops: each time its object is shown it waits kSeconds of
// scaled time and then hides its own object again.

#include "engine/core/Component.h"
#include "engine/tasks/Task.h"

namespace game::wheel {

class Particles final : public engine::Component {
public:
    static constexpr float kSeconds = 3.5f;

protected:
    void OnEnable() override;

private:
    engine::Task HideLater();
};

}  // namespace game::wheel
