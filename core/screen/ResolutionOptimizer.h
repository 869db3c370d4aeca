#pragma once
// Lowers the rendering resolution on slow devices. While a level runs it measures the frame rate
// in windows of just over one second of unscaled time; each window gives the resolution ratio
// that would reach 60 frames per second if the frame rate grew in proportion to the ratio:
//     sample = max(mean per-frame rate x CurrentSetRatio / 60, 0.5),
// and AverageRatio is the running mean of the samples since the last setting. At each level start
// (the first one it sees 1.5 s of game time after the start, later ones at once) ResolutionSet
// applies the lowest ratio found so far in the run, capped at the native size, so the resolution
// falls step by step on a slow device and never rises again. 0.1 s (game time) after each setting
// it asks the floating balloons and the overlays to re-place themselves.
//
// Lifecycle: it subscribes to the level start and completion when it wakes, reads the native
// screen size when it starts, and is enabled (measuring) only from a level start to the level's
// completion; Start disables it unless a level start already came, so a level that began during
// the main scene's wake is measured too.
//
// Guards: ResolutionSet does nothing (it logs and keeps the current size) while no measurement
// window has closed yet: there is no sample, and AverageRatio's starting 0 is not a ratio. So the
// ratio never becomes 0 (which would stick, since the lowest ratio only falls), and it never goes
// below the 0.5 floor. Frames with no unscaled time (dt <= 0) are not counted.
// CurrentSetRatio is the ratio of the size really set: a lowest ratio above 1 (a device faster than
// 60 frames per second) is kept as the lowest ratio, but the size is capped at native, so the
// applied ratio is 1. Scaling later samples by the uncapped ratio would over-state them and hide
// a later slowdown. Sizes are rounded to the nearest pixel, so a ratio within float rounding of 1
// (a steady 60 frames per second) keeps the native size exactly.
// The static values (AverageRatio 0 and CurrentSetRatio 1 at start) last for the run and reset
// with the world.

#include <limits>

#include "engine/core/Component.h"
#include "engine/core/WorldStatic.h"

namespace game {

class ResolutionOptimizer final : public engine::Component {
public:
    static float AverageRatio() { return _averageRatio; }
    static float CurrentSetRatio() { return _currentSetRatio; }

    void ResolutionSet();

    // The native size read at start, and the last size set (native until a setting).
    float NativeWidth() const { return _width; }
    float NativeHeight() const { return _height; }
    float TargetWidth() const { return _targetWidth; }
    float TargetHeight() const { return _targetHeight; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void OnLevelSessionStarted();
    void OnLevelSessionCompleted();
    // Floating3DItemOverlayUIsHandler::UpdateBorders, then OverlayUI::UpdateOverlays.
    static void RunUpdateCalls();

    static inline engine::StaticValue<float> _averageRatio{0.0f};
    static inline engine::StaticValue<float> _currentSetRatio{1.0f};

    float _minRatio = 0.5f;
    int _targetFrameRate = 60;
    float _minSetRatio = std::numeric_limits<float>::max();
    bool _isFirstLevel = true;
    bool _levelRunning = false;
    float _width = 0.0f;
    float _height = 0.0f;
    float _timePassed = 0.0f;
    float _totalRate = 0.0f;
    int _count = 0;
    float _frameRate = 0.0f;
    int _avg_ratioItemCount = 0;
    bool _hasSample = false;
    float _targetWidth = 0.0f;
    float _targetHeight = 0.0f;
};

}  // namespace game
