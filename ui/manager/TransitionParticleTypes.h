#pragma once
// The short full-screen effects of the game, by the key each transition registers under with
// UIManager. Which transition screen carries which value is scene data (ui/UIRootBuilder.cpp);
// the game itself shows only HeavenParticles. A negative value passed to
// UIManager::ShowTransition asks for a random one of the root's default transitions.

#include <cstdint>

namespace game {

enum class TransitionParticleTypes : std::int32_t {
    BubbleSplashParticles = 0,
    GoldenKeyParticles = 1,
    WaterShowerParticles = 2,
    WaterSplashParticles = 3,
    WaterSpreadParticles = 4,
    WaterVortexParticles = 5,
    CoinParticles = 6,
    HeavenParticles = 7,
    HellParticles = 8,
    AlphaTransition = 9,
};

}  // namespace game
