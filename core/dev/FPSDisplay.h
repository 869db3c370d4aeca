#pragma once
// Frame-rate overlay of testing builds, in the upper-left corner (see DebugTextOverlay.h for the
// style), on lines 5 to 8:
//     "16.7 ms (60 fps)"                  the smoothed unscaled frame time and its rate
//     "RESOLUTION : 540 x 960 @ 60Hz"     the current screen resolution
//     " Avg Ratio : 0.75"                 ResolutionOptimizer::AverageRatio, shortest float text
//     " BUILD : 1.0.0  T1_32_2"           the application version, two spaces, the build note
// The frame time is smoothed every frame (_deltaTime += (unscaled dt - _deltaTime) x 0.1, from 0)
// and the rate is 1 / that at every draw (the labels are drawn after every frame's updates). The
// texts follow the formats "{0:0.0} ms ({1:0.} fps)" (NumberText.h). Before the first frame the rate
// reads "Infinity".
//
// Eight seconds of game time after it starts (a paused game delays the check) it lowers the
// rendering quality to the lowest level once when the rate is below 23; the check is not repeated.

#include <string>

#include "core/dev/DebugTextOverlay.h"
#include "engine/core/Component.h"
#include "engine/tasks/Tasks.h"

namespace game {

class FPSDisplay final : public engine::Component {
public:
    static constexpr float kQualityCheckDelay = 8.0f;
    static constexpr float kSlowFrameRate = 23.0f;

    float DeltaTime() const { return _deltaTime; }
    float Fps() const { return _fps; }
    const DebugTextOverlay& Overlay() const { return _overlay; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Task LowerQualityWhenSlow();

    float _deltaTime = 0.0f;
    float _fps = 0.0f;
    std::string _buildNote = "T1_32_2";
    std::string _testName;
    DebugTextOverlay _overlay;
    engine::TaskHandle _qualityCheck;
};

}  // namespace game
