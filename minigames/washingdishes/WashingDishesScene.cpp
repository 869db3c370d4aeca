/*
 * Assembles the whole sink scene as one inactive template: light, camera, counter and rack, faucet
 * with its sprays, dish place, water painter, input surface and the level templates. While the
 * objects are built, the manager's public fields are filled with references to them, so the
 * manager component is added first and passed along. The placements depend on each other: the
 * painter is placed from the dish place and the largest dish radius, and the sprays from the
 * spout's mouth.
 */
#include "minigames/washingdishes/WashingDishesScene.h"

#include "core/config/MiniGameTypes.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/math/Color.h"
#include "engine/paint/Painter.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "minigames/shared/scene/MiniGameCanvas.h"
#include "minigames/shared/scene/StageKit.h"
#include "minigames/washingdishes/WashingDishesFauncetBehaviour.h"
#include "minigames/washingdishes/WashingDishesInputManager.h"
#include "minigames/washingdishes/WashingDishesLevels.h"
#include "minigames/washingdishes/WashingDishesMinigameManager.h"

namespace game::washingdishes {

using engine::Color;
using engine::ObjectBuilder;
using engine::Vector3;
namespace P = engine::Primitives;

namespace {

const Color kChrome{0.82f, 0.86f, 0.92f};
// The spout's mouth in the faucet holder's space: the holder pivots at the top of the column, so
// its tilt swings the mouth only a little.
const Vector3 kSpoutMouth{0.0f, -0.1f, -0.91f};

stage::Lighting SinkLight() {
    stage::Lighting light;
    light.skyTop = {0.66f, 0.84f, 0.98f};
    light.skyHorizon = {0.96f, 0.97f, 0.98f};
    light.skyGround = {0.92f, 0.90f, 0.86f};
    light.ambient = {0.46f, 0.44f, 0.42f};
    light.sunColor = {1.0f, 0.97f, 0.92f};
    light.sunEuler = {40.0f, 25.0f, 0.0f};
    light.sunIntensity = 0.85f;
    return light;
}

// The view axis meets the plane of the dish (z = 0) at a height of about 2.3 - 3.8 * tan(22
// degrees) = 0.76. The dish's centre is at 1.05, so it appears above the middle of the screen;
// moving the camera or kDishPlace alone shifts that balance.
stage::CameraPose SinkCamera() {
    stage::CameraPose pose;
    pose.position = {0.1f, 2.3f, -3.8f};
    pose.euler = {22.0f, 0.0f, 0.0f};
    pose.fieldOfView = 50.0f;
    pose.background = {0.95f, 0.96f, 0.97f};
    return pose;
}

void BuildSink(ObjectBuilder& root) {
    root.Child("Sink", [](ObjectBuilder& s) {
        s.Child("Counter", [](ObjectBuilder& b) {
            // Centred at -0.2 and 0.4 high, so the counter's top is at y = 0, the level on which
            // the column stands and from which the pile and rack heights count. Its back edge, 0.6
            // + 1.3 = 1.9, meets the front of the wall at 2.0 - 0.1.
            b.At({0.0f, -0.2f, 0.6f}).Apply(stage::Shape(P::RoundedBox({4.0f, 0.4f, 2.6f}, 0.08f, 3), Color(0.55f, 0.76f, 0.95f), 0.2f));
        });
        s.Child("Basin", [](ObjectBuilder& b) {
            b.At({0.0f, 0.01f, 0.4f}).Apply(stage::Shape(P::RoundedBox({1.5f, 0.02f, 1.2f}, 0.01f, 2), Color(0.62f, 0.66f, 0.72f), 0.6f));
        });
        s.Child("Wall", [](ObjectBuilder& b) {
            b.At({0.0f, 1.6f, 2.0f}).Apply(stage::Shape(P::Box({6.0f, 3.6f, 0.2f}), Color(0.98f, 0.97f, 0.94f), 0.2f));
        });
        // The wire rack at the right: a base and two rails the dishes lean on.
        s.Child("Rack", [](ObjectBuilder& r) {
            r.At({0.82f, 0.06f, 0.8f});
            r.Apply(stage::Shape(P::RoundedBox({0.5f, 0.06f, 0.9f}, 0.03f, 3), Color(0.95f, 0.95f, 0.95f), 0.5f));
            // The capsules are turned 90 degrees about x to run along z, the direction in which
            // the rack places follow one another.
            for (float x : {-0.22f, 0.22f})
                r.Child("Rail", [x](ObjectBuilder& b) {
                    b.At({x, 0.22f, 0.0f}).Euler({90.0f, 0.0f, 0.0f})
                        .Apply(stage::Shape(P::Capsule(0.02f, 0.9f, 8, 2), Color(0.95f, 0.95f, 0.95f), 0.5f));
                });
        });
    });
}

// A particle system at the mouth pointing down: the water stream or the soap bubbles.
engine::ParticleSystem& Spray(ObjectBuilder& b, const Color& a, const Color& c, float speed, float size, float spread) {
    b.At(kSpoutMouth).Euler({90.0f, 0.0f, 0.0f});
    auto& system = b.Get().AddComponent<engine::ParticleSystem>();
    engine::MainModule& main = system.Main();
    main.loop = true;
    // Lifetime and speed together set the reach. Water at 2.08 to 2.6 units a second for 0.35 to
    // 0.5 s covers about 0.7 to 1.3 units by its start speed, enough to get from the mouth at
    // height 1.9 to the dish, whose top edge is at 1.61 for the largest one.
    main.startLifetime = engine::MinMaxCurve(0.35f, 0.5f);
    main.startSpeed = engine::MinMaxCurve(speed * 0.8f, speed);
    main.startSize = engine::MinMaxCurve(size * 0.6f, size);
    main.startColor = engine::MinMaxGradient(a, c);
    // In world space the drops already in the air keep their path when the holder tilts; in local
    // space the whole stream would swing with it.
    main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    // Leaves room to spare: water at 140 a second living at most 0.5 s has about 70 particles
    // alive. A much higher rate or lifetime would reach this cap and thin the stream.
    main.maxParticles = 200;
    // The loop runs but emits nothing until the rate is raised, so the faucet starts dry.
    system.Emission().rateOverTime = 0.0f;
    engine::ShapeModule& shape = system.Shape();
    shape.shapeType = engine::ParticleSystemShapeType::Cone;
    shape.angle = spread;
    shape.radius = 0.03f;
    return system;
}

void BuildFaucet(ObjectBuilder& root, WashingDishesMinigameManager& manager) {
    root.Child("Faucet", [&](ObjectBuilder& f) {
        f.At({0.0f, 0.0f, 0.75f});
        f.Child("Column", [](ObjectBuilder& b) {
            b.At({0.0f, 1.0f, 0.0f}).Apply(stage::Shape(P::Cylinder(0.07f, 2.0f, 24), kChrome, 0.8f));
        });
        f.Child("FaucetHolder", [&](ObjectBuilder& h) {
            // The top of the column, which is 2.0 high and centred at 1.0. The mouth lies only 0.1
            // below this pivot, so a tilt of 15 degrees about z moves it sideways by about 0.1 *
            // sin(15 degrees) = 0.026.
            h.At({0.0f, 2.0f, 0.0f});
            manager.FaucetHolder = engine::Ref<engine::GameObject>(h.Get());
            h.Child("Spout", [](ObjectBuilder& b) {
                b.At({0.0f, 0.0f, -0.45f}).Euler({90.0f, 0.0f, 0.0f})
                    .Apply(stage::Shape(P::Capsule(0.055f, 1.0f, 16, 4), kChrome, 0.8f));
            });
            h.Child("Mouth", [](ObjectBuilder& b) {
                b.At(kSpoutMouth + Vector3(0.0f, 0.05f, 0.0f))
                    .Apply(stage::Shape(P::Cylinder(0.07f, 0.06f, 20), Color(0.55f, 0.6f, 0.68f), 0.6f));
            });
            // Added before the sprays are built, because their callbacks store the particle
            // systems in its fields.
            auto& faucet = h.Get().AddComponent<WashingDishesFauncetBehaviour>();
            h.Child("Water", [&](ObjectBuilder& b) {
                faucet.WaterParticle = engine::Ref<engine::ParticleSystem>(
                    Spray(b, Color(0.55f, 0.82f, 1.0f, 0.9f), Color(0.85f, 0.95f, 1.0f, 0.9f), 2.6f, 0.09f, 4.0f));
            });
            // Two bubble systems that differ only in spread, 25 and 35 degrees, so the foam is
            // denser near the middle.
            for (int i = 0; i < 2; ++i)
                h.Child("Bubbles", [&](ObjectBuilder& b) {
                    faucet.Bubbles.emplace_back(
                        Spray(b, Color(1.0f, 1.0f, 1.0f, 0.9f), Color(0.9f, 0.85f, 1.0f, 0.8f), 1.2f, 0.12f, 25.0f + 10.0f * i));
                });
            // The sprays themselves are built with rate 0; these are the full rates for a running
            // faucet.
            faucet.DefaultWaterRateOverTime = 140.0f;
            faucet.DefaultBubbleRateOverTime = 18.0f;
            manager.FauncetBehaviour = engine::Ref<WashingDishesFauncetBehaviour>(faucet);
        });
    });
}

}  // namespace

// The manager comes first since the later steps write into its fields. The root is switched off at
// the end of the build, so a copy stays idle until it is activated.
engine::Prefab MakeWashingDishesPrefab() {
    return engine::Prefab("WashingDishes", [](engine::GameObject& rootObject) {
        ObjectBuilder root(rootObject);
        auto& manager = rootObject.AddComponent<WashingDishesMinigameManager>();
        manager.SetGameType(MiniGameTypes::WashingDishes);
        stage::ApplyLighting(root, manager, SinkLight());
        manager.Camera = engine::Ref<engine::Camera>(stage::AddCamera(root, kSinkCameraName, SinkCamera()));
        BuildSink(root);
        BuildFaucet(root, manager);
        root.Child("DishPlace", [&](ObjectBuilder& p) {
            p.At(kDishPlace);
            manager.DishPlaceHolder = engine::Ref<engine::Transform>(p.transform());
        });
        root.Child(kWaterPainterName, [&](ObjectBuilder& p) {
            // On the dish's face, halfway up: turning the dish brings all of it under the brush.
            p.At(kDishPlace + Vector3(0.0f, kLargestDishRadius * 0.5f, -0.08f));
            p.With<engine::Painter>([](engine::Painter& paint) {
                paint.SetMode(engine::BlendMode::Restore);
                // With the centre 0.28 above the dish's centre, a radius of 0.3136 covers heights
                // from -0.034 to 0.594 relative to it, so both the middle and the rim at 0.56 are
                // reached. A smaller factor would leave a ring or the centre dirty however far the
                // dish is turned.
                paint.SetRadius(kLargestDishRadius * 0.56f);
                paint.SetHardness(0.6f);
                // Light strokes: a texel comes clean after about half a second under the water, so
                // a dish takes a few turns.
                paint.SetOpacity(0.08f);
            });
            // Off from the start, or it would restore whatever lies under the brush before any
            // water runs.
            p.Active(false);
            manager.PainterFaucet = engine::Ref<engine::GameObject>(p.Get());
        });
        engine::Canvas& canvas = stage::AddCanvas(root, "SinkCanvas");
        manager.Canvas = engine::Ref<engine::Canvas>(canvas);
        engine::GameObject& surface = stage::AddInputSurface(canvas, "InputSurface");
        // The input component sits on the canvas surface itself, the object that covers the
        // screen.
        manager.InputManager = engine::Ref<WashingDishesInputManager>(surface.AddComponent<WashingDishesInputManager>());
        // The position in this list is the variant index, so the order here decides which level a
        // given index plays.
        for (int index = 0; index < kLevelCount; ++index) manager.LevelPrefabs.push_back(MakeWashingDishesLevel(index));
        rootObject.SetActive(false);
    });
}

}  // namespace game::washingdishes
