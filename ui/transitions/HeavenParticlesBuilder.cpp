#include "ui/transitions/HeavenParticlesBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "ui/style/UIStyle.h"
#include "ui/style/UIWidgets.h"
#include "ui/transitions/UIParticleImages.h"

namespace game {

namespace {

const engine::Color kLightAqua{0.62f, 0.9f, 0.97f, 1.0f};

// A one-shot burst of `count` particles and a second of count / 2, drawn on the canvas.
engine::ParticleSystem& Burst(engine::GameObject& go, const engine::MinMaxGradient& colours, int count) {
    auto& system = go.AddComponent<engine::ParticleSystem>();
    engine::MainModule& main = system.Main();
    main.duration = 0.5f;
    main.loop = false;
    main.startLifetime = engine::MinMaxCurve(1.2f, 2.0f);
    main.startSpeed = engine::MinMaxCurve(260.0f, 640.0f);
    main.startSize = engine::MinMaxCurve(10.0f, 24.0f);
    main.startColor = colours;
    main.useUnscaledTime = true;
    main.maxParticles = 2 * count;
    engine::EmissionModule& emission = system.Emission();
    emission.rateOverTime = 0.0f;
    emission.bursts = {engine::ParticleBurst{0.0f, count}, engine::ParticleBurst{0.2f, count / 2}};
    engine::ShapeModule& shape = system.Shape();
    shape.shapeType = engine::ParticleSystemShapeType::Circle;
    shape.radius = 30.0f;
    go.AddComponent<UIParticleImages>().SetGravity(700.0f);
    return system;
}

}  // namespace

MinigameTransitionParticleUI& BuildHeavenParticles(engine::Transform& parent) {
    engine::RectTransform& rect =
        ui_widgets::Rect("HeavenParticles", parent, {0.5f, 0.5f}, {0.0f, 200.0f}, {10.0f, 10.0f});
    engine::GameObject& go = rect.gameObject();
    go.SetActive(false);

    // Gold sparkles, and with them aqua confetti from a second system of the same timing (so the
    // main system's timing still tells when the last particle has died).
    engine::ParticleSystem& system =
        Burst(go, engine::MinMaxGradient(ui_style::kCoinGold, engine::Color::white), 70);
    engine::GameObject& confetti =
        ui_widgets::Rect("Confetti", go.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {10.0f, 10.0f}).gameObject();
    Burst(confetti, engine::MinMaxGradient(ui_style::kAccent, kLightAqua), 40);
    confetti.GetComponent<UIParticleImages>()->SetSprite(engine::Sprite::RoundedRect(3.0f, "Confetti"));

    auto& transition = go.AddComponent<MinigameTransitionParticleUI>();
    transition.SetTransitionType(TransitionParticleTypes::HeavenParticles);
    transition.SetParticleSystem(engine::Ref<engine::ParticleSystem>(system));
    return transition;
}

}  // namespace game
