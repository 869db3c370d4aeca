#pragma once
// Two cotton-candy clouds sized from an on-screen slider's value v, every frame (v is also kept in
// hSliderValue). For the first cloud and then the second, step by step:
//   emission rate over time = v; emitter shape scale = (v / 500, v / 500, v / 800 + 0.5);
//   trail lifetime = v / 10000 + 0.03; trail width = v / 6000 + 0.4;
//   unless finished: simulation speed = 1.2 - v / 1000.
// The first frame in which v has reached the slider's maximum still writes the simulation speed;
// from then on it stays frozen (the other settings keep following the slider).
// Missing clouds or slider are skipped (nothing happens without a slider).
//
// Editor-set (public fields): FirstCotton, SecondCotton, Slider.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Slider.h"

namespace game::cottoncandy {

class CottonCandyMachine final : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> FirstCotton;
    engine::Ref<engine::ParticleSystem> SecondCotton;
    engine::Ref<engine::Slider> Slider;
    float hSliderValue = 5.0f;

    bool ProcessFinished() const { return _processFinished; }

protected:
    void Update() override;

private:
    bool _processFinished = false;
};

}  // namespace game::cottoncandy
