/*
 * Update folds each frame's unscaled time into a running average, and LateUpdate turns that
 * average into a rate and redraws the four labels. Start builds the version text once and launches
 * the delayed quality check, which reads the rate that LateUpdate stored last.
 */
#include "core/dev/FPSDisplay.h"

#include <limits>

#include "core/dev/ApplicationVersion.h"
#include "core/dev/NumberText.h"
#include "core/screen/ResolutionOptimizer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"

namespace game {

void FPSDisplay::Awake() {
    _overlay.Create("FPSDisplay Text", 4);
}

void FPSDisplay::OnEnable() {
    _overlay.SetVisible(true);
}

void FPSDisplay::Start() {
    _testName = std::string(ApplicationVersion) + "  " + _buildNote;
    _qualityCheck = engine::StartTask(*this, LowerQualityWhenSlow());
}

engine::Task FPSDisplay::LowerQualityWhenSlow() {
    co_await engine::WaitForSeconds(kQualityCheckDelay);
    if (_fps < kSlowFrameRate) engine::QualitySettings::SetQualityLevel(0);
}

void FPSDisplay::Update() {
    // Moves a tenth of the way to the new value. At a steady 16.7 ms the first frame gives 1.67
    // ms, about 600 fps, so the shown rate starts high and settles within some dozens of frames.
    _deltaTime += (engine::Time::UnscaledDeltaTime() - _deltaTime) * 0.1f;
}

void FPSDisplay::LateUpdate() {
    _fps = _deltaTime > 0.0f ? 1.0f / _deltaTime : std::numeric_limits<float>::infinity();
    _overlay.Draw(0, 5, FormatFixed(_deltaTime * 1000.0f, 1) + " ms (" + FormatFixed(_fps, 0) + " fps)");
    _overlay.Draw(1, 6, "RESOLUTION : " + engine::Screen::CurrentResolutionText());
    _overlay.Draw(2, 7, " Avg Ratio : " + ShortestText(ResolutionOptimizer::AverageRatio()));
    _overlay.Draw(3, 8, " BUILD : " + _testName);
}

void FPSDisplay::OnDisable() {
    _overlay.SetVisible(false);
}

void FPSDisplay::OnDestroy() {
    _overlay.Destroy();
}

}  // namespace game
