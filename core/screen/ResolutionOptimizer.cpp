/*
 * Measures the frame rate during levels and lowers the screen resolution to suit. The level events
 * switch Update on and off; Update condenses frames into ratio samples and averages them, and
 * ResolutionSet, run for each level start, turns the average into a screen size. Start must have
 * read the native size before a size is set, since every target is a share of it.
 */
#include "core/screen/ResolutionOptimizer.h"

#include <algorithm>
#include <cmath>

#include "core/level/LevelManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "ui/manager/OverlayUI.h"
#include "ui/overlays/Floating3DItemOverlayUIsHandler.h"

namespace game {

void ResolutionOptimizer::Awake() {
    LevelManager::LevelSessionStarted.Subscribe(*this, [this] { OnLevelSessionStarted(); });
    LevelManager::LevelSessionCompleted.Subscribe(*this,
                                                  [this](const std::any&) { OnLevelSessionCompleted(); });
}

void ResolutionOptimizer::Start() {
    const engine::Resolution native = engine::Screen::CurrentResolution();
    _width = static_cast<float>(native.width);
    _height = static_cast<float>(native.height);
    _targetWidth = _width;
    _targetHeight = _height;
    if (!_levelRunning) SetEnabled(false);
}

void ResolutionOptimizer::OnLevelSessionStarted() {
    _levelRunning = true;
    if (_isFirstLevel) {
        _isFirstLevel = false;
        // Measuring begins at once while the setting waits, which leaves time for a first window
        // to close; without a sample ResolutionSet would change nothing.
        engine::Tween::DelayedCall(gameObject(), 1.5f, [this] { ResolutionSet(); });
    } else {
        ResolutionSet();
    }
    SetEnabled(true);
}

// The unfinished window isn't cleared: its time, rates and frame count carry over into the next
// level.
void ResolutionOptimizer::OnLevelSessionCompleted() {
    _levelRunning = false;
    SetEnabled(false);
}

void ResolutionOptimizer::Update() {
    const float dt = engine::Time::UnscaledDeltaTime();
    if (!(dt > 0.0f)) return;
    _count += 1;
    _timePassed += dt;
    _totalRate += 1.0f / dt;
    if (!(_timePassed > 1.0f)) return;

    _frameRate = _totalRate / static_cast<float>(_count);
    _timePassed = 0.0f;
    _totalRate = 0.0f;
    _count = 0;
    // At a set ratio of 0.8, 45 frames per second give 0.6, while 20 give 0.27, raised to 0.5.
    const float sample =
        std::max(_frameRate * _currentSetRatio / static_cast<float>(_targetFrameRate), _minRatio);
    const auto n = static_cast<float>(_avg_ratioItemCount);
    // Equals (n x average + sample) / (n + 1): two samples averaging 0.8 and a new 0.5 give 0.7.
    // The first sample is taken as it is, because sample / n would divide by zero.
    _averageRatio = _avg_ratioItemCount == 0 ? sample : n / (n + 1.0f) * (_averageRatio + sample / n);
    _avg_ratioItemCount += 1;
    _hasSample = true;
}

void ResolutionOptimizer::ResolutionSet() {
    if (!_hasSample) {
        engine::log::Info("ResolutionOptimizer: no frame-rate sample yet; the resolution stays {} x {}",
                          static_cast<int>(_targetWidth), static_cast<int>(_targetHeight));
        return;
    }
    _minSetRatio = std::max(std::min(_minSetRatio, static_cast<float>(_averageRatio)), _minRatio);
    const float ratio = _minSetRatio;
    _targetWidth = std::min(_width, ratio * _width);
    _targetHeight = std::min(_height, ratio * _height);
    _currentSetRatio = std::min(ratio, 1.0f);  // the ratio the capped size really has
    engine::Screen::SetResolution(static_cast<int>(std::lround(_targetWidth)),
                                  static_cast<int>(std::lround(_targetHeight)), true);
    // The next sample replaces the average, which was measured at the earlier size. `_hasSample`
    // stays true, so a level start before that sample just sets the same ratio again.
    _avg_ratioItemCount = 0;
    engine::Tween::DelayedCall(gameObject(), 0.1f, [] { RunUpdateCalls(); });
}

void ResolutionOptimizer::RunUpdateCalls() {
    Floating3DItemOverlayUIsHandler::UpdateBorders();
    OverlayUI::UpdateOverlays();
}

}  // namespace game
