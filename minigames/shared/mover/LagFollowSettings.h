#pragma once
// The constants of one lag-follow tool (LagFollowMover.h explains what each one does) and the
// named configurations of the tools of the family, so a mini-game only picks its own:
//
// | configuration       | k  | step | smoothing time   | target height | per-frame extras          |
// |---------------------|----|------|------------------|---------------|---------------------------|
// | HandheldCleaner     | 5  | 0.05 | 1 - 0.5^(dt k)   | kept          | yaw above x 0             |
// | CheesePuffCollector | 5  | 0.05 | 1 - 0.5^(dt k)   | kept          | yaw above x -0.7          |
// | CheeseVacuum        | 5  | 0.05 | 1 - 0.5^(dt k)   | kept          | gated; drag haptics 0.35  |
// | SuckerTool          | 5  | 0.05 | 1 - 0.5^(0.01 k) | kept          | gated; drag haptics 0.6   |
// | DeepCleaningVacuum  | 5  | 0.05 | 1 - 0.5^(dt k)   | kept          | its colour check (hook)   |
// | PoopScoop           | 15 | 0.01 | 1 - 0.5^(dt k)   | set to 0      | tilt and scraping (hooks) |
//
// Bounds default to [-1, 1] on x and z for all of them; scenes may set others. The sucker is
// handed its relay at OnInitialize instead of subscribing at Start.
//
// Follow modes (FollowMode): Damped, the table's critically damped step with the smoothing time
// above; Blended, the model moves to the linear blend between its position and the target's with
// the same expression, 1 - 0.5^(dt k), used as the blend factor. The third mode, a target that
// is the tool's own position plus the drag with no target object, is SelfRelativeTarget.h.

#include <optional>

namespace game {

enum class FollowMode {
    Damped,   // one critically damped step with smoothing time 1 - 0.5^(dt k)
    Blended,  // the linear blend by the factor 1 - 0.5^(dt k)
};

struct LagFollowSettings {
    float ControlLerpSensitivity = 5.0f;       // k
    float StepSize = 0.05f;                    // world units per pixel
    float XMin = -1.0f, XMax = 1.0f;           // bounds of the target's world x
    float YMin = -1.0f, YMax = 1.0f;           // bounds of the target's world z
    bool FixedSmoothingStep = false;           // T from a fixed 0.01 s instead of the frame time
    bool ZeroTargetHeight = false;             // the target step sets p.y = 0
    std::optional<float> YawThreshold;         // yaw of the tool body above this world x
    std::optional<float> DragHapticIntensity;  // drag-speed haptics at this intensity
    bool GatedByEnabled = false;               // no per-frame step before subscription
    bool SubscribeOnStart = true;              // else at OnInitialize(input)
    FollowMode Follow = FollowMode::Damped;

    // The tools of the family.
    static LagFollowSettings HandheldCleaner();      // yaw above x 0
    static LagFollowSettings CheesePuffCollector();  // yaw above x -0.7
    static LagFollowSettings CheeseVacuum();         // gated, drag haptics 0.35
    static LagFollowSettings SuckerTool();           // gated, drag haptics 0.6, fixed T, OnInitialize
    static LagFollowSettings DeepCleaningVacuum();   // plain follow (its check runs in BeforeFollow)
    static LagFollowSettings PoopScoop();            // k 15, step 0.01, world write with y 0
};

// The smoothing time (Damped) or blend factor (Blended) for lag constant k and time step dt:
// 1 - 0.5^(dt * k).
float LagSmoothingTime(float k, float dt);

}  // namespace game
