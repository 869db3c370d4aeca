/*
 * Copies a slider's value into the settings of two particle systems each frame, with a one-way
 * flag that ends the speed changes.
 */
#include "minigames/cottoncandy/CottonCandyMachine.h"

#include <array>

namespace game::cottoncandy {

void CottonCandyMachine::Update() {
    const engine::Slider* slider = Slider.Get();
    if (!slider) return;
    const float v = slider->Value();
    hSliderValue = v;
    const std::array<engine::ParticleSystem*, 2> clouds{FirstCotton.Get(), SecondCotton.Get()};
    for (engine::ParticleSystem* cloud : clouds)
        if (cloud) cloud->Emission().rateOverTime = v;
    // A value of 250 gives (0.5, 0.5, 0.8125).
    for (engine::ParticleSystem* cloud : clouds)
        if (cloud) cloud->Shape().scale = {v / 500.0f, v / 500.0f, v / 800.0f + 0.5f};
    for (engine::ParticleSystem* cloud : clouds)
        if (cloud) {
            cloud->Trails().lifetime = v / 10000.0f + 0.03f;
            cloud->Trails().widthOverTrail = v / 6000.0f + 0.4f;
        }
    if (!_processFinished)
        for (engine::ParticleSystem* cloud : clouds)
            if (cloud) cloud->Main().simulationSpeed = 1.2f - v / 1000.0f;
    // Set after the speed is written, so the maximum itself still counts. Nothing here clears the
    // flag, so lowering the slider later does not bring the speed back.
    if (v >= slider->MaxValue()) _processFinished = true;
}

}  // namespace game::cottoncandy
