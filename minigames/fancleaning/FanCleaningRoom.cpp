/*
 * Builds the mini-game's scene in code: the furnished room, the ceiling fan with its wind, and the
 * smell clouds with their two exits. A RoomLayout supplies the cloud placement and the motor
 * values, while the furniture is fixed. The builders for the fan and the clouds each return the
 * component they made, because neither connects the two: the caller has to give the cleaner to the
 * fan. They rely on Child running its callback before it returns, as they fill local variables
 * inside it and use them afterwards.
 */
#include "minigames/fancleaning/FanCleaningRoom.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Primitives.h"
#include "minigames/fancleaning/FC_FanBehaviour.h"
#include "minigames/fancleaning/FC_RoomCleanerBehaviour.h"
#include "minigames/fancleaning/FanWindEffect.h"
#include "minigames/shared/scene/StageKit.h"

namespace game::fancleaning {

using engine::Color;
using engine::ObjectBuilder;
using engine::Vector3;
namespace P = engine::Primitives;

namespace {

// The wall's height, the ceiling plane and the fan's rod all derive from kCeiling, and the window
// and skirting are placed relative to kBackWall, so the room can be resized here without gaps
// between them.
constexpr float kCeiling = 4.2f;
constexpr float kBackWall = 4.0f;

void Box(ObjectBuilder& parent, const std::string& name, const Vector3& at, const Vector3& size,
         const Color& color, float radius = 0.04f, float gloss = 0.15f) {
    stage::Piece(parent, name, at, P::RoundedBox(size, radius, 3), color, gloss);
}

void BuildWindow(ObjectBuilder& room) {
    // The layers step towards the room to avoid hiding each other. The wall's face is at z 3.95,
    // the frame's front at 3.90, the sky's at 3.885, the bar's at 3.855 and the curtains' at 3.78.
    const Vector3 centre{0.3f, 2.45f, kBackWall - 0.06f};
    Box(room, "WindowFrame", centre, {1.9f, 1.55f, 0.08f}, {0.99f, 0.99f, 0.97f}, 0.03f, 0.4f);
    room.Child("WindowSky", [&](ObjectBuilder& b) {
        b.At(centre + Vector3(0.0f, 0.0f, -0.05f))
            .Apply(stage::Shape(P::Box({1.7f, 1.35f, 0.01f}), stage::Unlit(Color(0.62f, 0.84f, 1.0f))));
    });
    Box(room, "WindowBar", centre + Vector3(0.0f, 0.0f, -0.07f), {0.05f, 1.35f, 0.03f}, {0.99f, 0.99f, 0.97f});
    // The step of 2 visits only -1 and 1, which puts the curtains at x -0.85 and 1.45, mirrored
    // about the window's centre at 0.3.
    for (int side = -1; side <= 1; side += 2)
        Box(room, side < 0 ? "CurtainLeft" : "CurtainRight",
            centre + Vector3(1.15f * static_cast<float>(side), -0.1f, -0.12f), {0.42f, 1.9f, 0.08f},
            {0.98f, 0.55f, 0.48f}, 0.04f, 0.1f);
}

void BuildSofa(ObjectBuilder& room) {
    const Color fabric{0.97f, 0.50f, 0.44f}, cushion{0.99f, 0.66f, 0.58f};
    room.Child("Sofa", [&](ObjectBuilder& sofa) {
        sofa.At({-1.55f, 0.0f, 3.1f});
        Box(sofa, "Seat", {0.0f, 0.32f, 0.0f}, {2.1f, 0.42f, 0.9f}, fabric, 0.12f);
        Box(sofa, "Back", {0.0f, 0.85f, 0.38f}, {2.1f, 0.8f, 0.25f}, fabric, 0.12f);
        // The cushions sit at x -0.48 and 0.48 and are 0.9 wide, which leaves a gap of 0.06
        // between them.
        for (int i = 0; i < 2; ++i)
            Box(sofa, "Cushion" + std::to_string(i), {-0.48f + 0.96f * static_cast<float>(i), 0.6f, -0.02f},
                {0.9f, 0.16f, 0.78f}, cushion, 0.07f);
        // Each arm reaches from 0.97 to 1.23 on its side while the seat ends at 1.05, so they
        // overlap and show no seam.
        for (int side = -1; side <= 1; side += 2)
            Box(sofa, side < 0 ? "ArmLeft" : "ArmRight", {1.1f * static_cast<float>(side), 0.5f, 0.0f},
                {0.26f, 0.65f, 0.95f}, fabric, 0.12f);
    });
}

void BuildPlant(ObjectBuilder& room) {
    room.Child("Plant", [&](ObjectBuilder& plant) {
        plant.At({1.75f, 0.0f, 3.2f});
        plant.Child("Pot", [](ObjectBuilder& b) {
            b.At({0.0f, 0.3f, 0.0f}).Apply(stage::Shape(P::Cylinder(0.28f, 0.6f, 24), Color(0.99f, 0.99f, 0.97f), 0.5f));
        });
        const std::array<Vector3, 3> leaves{{{0.0f, 1.0f, 0.0f}, {-0.2f, 0.82f, -0.1f}, {0.22f, 0.86f, 0.05f}}};
        for (std::size_t i = 0; i < leaves.size(); ++i)
            plant.Child("Leaves" + std::to_string(i), [&](ObjectBuilder& b) {
                // Each ball's lowest point (0.58, 0.52 and 0.56) lies below the pot's rim at 0.6,
                // so the leaves join the pot without a stem.
                b.At(leaves[i]).Apply(
                    stage::Shape(P::Sphere(i == 0 ? 0.42f : 0.3f, 20, 14), Color(0.30f, 0.76f, 0.42f), 0.2f));
            });
    });
}

// A puff of five olive balls around the cloud's centre; the biggest clouds look the heaviest.
void BuildPuff(ObjectBuilder& puff, Size size, int index) {
    // Scales the offsets and the radii alike, so every size keeps the same outline. The leftmost
    // ball reaches (0.42 + 0.3) x 0.85 = 0.61 from the centre for Level3 and about 0.30 for
    // Level1.
    const float scale = size == Size::Level3 ? 0.85f : size == Size::Level2 ? 0.6f : 0.42f;
    const std::array<Color, 3> tones{{{0.56f, 0.60f, 0.26f}, {0.47f, 0.52f, 0.22f}, {0.63f, 0.66f, 0.34f}}};
    const std::array<Vector3, 5> balls{
        {{0.0f, 0.0f, 0.0f}, {-0.42f, -0.08f, 0.05f}, {0.40f, -0.05f, -0.04f}, {-0.15f, 0.26f, 0.02f},
         {0.2f, 0.22f, 0.06f}}};
    const std::array<float, 5> radii{0.42f, 0.3f, 0.32f, 0.28f, 0.26f};
    for (std::size_t i = 0; i < balls.size(); ++i)
        puff.Child("Ball" + std::to_string(i), [&](ObjectBuilder& b) {
            // The cloud's index shifts the tones so that neighbours in the list differ: cloud 0
            // uses 0, 1, 2, 0, 1 and cloud 1 uses 1, 2, 0, 1, 2. The index must not be negative,
            // since it is cast to an unsigned type.
            b.At(balls[i] * scale)
                .Apply(stage::Shape(P::Sphere(radii[i] * scale, 18, 12),
                                    tones[(i + static_cast<std::size_t>(index)) % tones.size()], 0.05f));
        });
}

}  // namespace

RoomLayout DefaultRoom() {
    RoomLayout room;
    using enum Size;
    // Four Level1, three Level2 and a single Level3 cloud. The last one is what ends the game, so
    // removing it or changing its size leaves the level without a win. The flag picks the left
    // exit when true.
    room.clouds = {
        {{-1.05f, 1.35f, 1.5f}, Level1, true},  {{1.1f, 1.55f, 1.9f}, Level1, false},
        {{-0.95f, 2.75f, 2.1f}, Level1, true},  {{1.0f, 2.9f, 1.6f}, Level1, false},
        {{-0.55f, 2.05f, 1.3f}, Level2, true},  {{0.75f, 2.25f, 2.3f}, Level2, false},
        {{0.35f, 1.3f, 1.2f}, Level2, false},   {{0.05f, 2.2f, 2.0f}, Level3, true},
    };
    return room;
}

// A layout that fails this test cannot be won, because only a Level3 cloud reports its arrival. An
// empty cloud list gives false.
bool HasFinishingCloud(const RoomLayout& layout) {
    return std::any_of(layout.clouds.begin(), layout.clouds.end(),
                       [](const CloudLayout& c) { return c.size == Size::Level3; });
}

void BuildRoom(ObjectBuilder& root) {
    root.Child("Room", [](ObjectBuilder& room) {
        room.Child("Floor", [](ObjectBuilder& b) {
            b.At({0.0f, 0.0f, 1.0f}).Apply(stage::Shape(P::Plane({9.0f, 10.0f}, 1, 1), Color(0.92f, 0.78f, 0.60f), 0.15f));
        });
        Box(room, "Rug", {0.0f, 0.015f, 1.7f}, {3.2f, 0.03f, 2.3f}, {0.62f, 0.90f, 0.80f}, 0.015f, 0.05f);
        room.Child("BackWall", [](ObjectBuilder& b) {
            b.At({0.0f, kCeiling * 0.5f, kBackWall})
                .Apply(stage::Shape(P::Box({9.0f, kCeiling, 0.1f}), Color(0.99f, 0.94f, 0.84f), 0.05f));
        });
        Box(room, "Skirting", {0.0f, 0.07f, kBackWall - 0.06f}, {9.0f, 0.14f, 0.04f}, {0.99f, 0.99f, 0.97f}, 0.01f);
        // The half turn about x makes the plane's upper side face down into the room.
        room.Child("Ceiling", [](ObjectBuilder& b) {
            b.At({0.0f, kCeiling, 1.0f})
                .Euler({180.0f, 0.0f, 0.0f})
                .Apply(stage::Shape(P::Plane({9.0f, 10.0f}, 1, 1), stage::Unlit(Color(0.97f, 0.95f, 0.91f))));
        });
        BuildWindow(room);
        BuildSofa(room);
        BuildPlant(room);
    });
}

FC_FanBehaviour& BuildCeilingFan(ObjectBuilder& root, const RoomLayout& layout,
                                 const engine::Ref<FC_InputManager>& input) {
    FC_FanBehaviour* fan = nullptr;
    root.Child("CeilingFan", [&](ObjectBuilder& fanRoot) {
        fanRoot.At(kFanPosition);
        const Color white{0.99f, 0.99f, 0.98f}, blade{1.0f, 0.80f, 0.18f};
        fanRoot.Child("Downrod", [&](ObjectBuilder& b) {
            // The rod starts at the fan's origin and is centred half its length above it, so its
            // top meets the ceiling at whatever height kFanPosition has.
            const float length = kCeiling - kFanPosition.y;
            b.At({0.0f, length * 0.5f, 0.0f}).Apply(stage::Shape(P::Cylinder(0.05f, length, 12), white, 0.5f));
        });
        fanRoot.Child("Rotor", [&](ObjectBuilder& rotor) {
            rotor.With<engine::BoxCollider>([](engine::BoxCollider& c) { c.SetSize({0.5f, 0.2f, 0.5f}); });
            auto& body = rotor.Get().AddComponent<engine::Rigidbody>();
            body.SetUseGravity(false);
            // Without drag the body keeps the speed the fan sets between physics steps, so the
            // visible turn matches the ratio sent to the clouds.
            body.SetAngularDrag(0.0f);
            // Leaves rotation about y as the one free movement, which is the axis the fan drives;
            // the rotor can neither fall nor tilt.
            body.SetConstraints(engine::RigidbodyConstraints::FreezePosition |
                                engine::RigidbodyConstraints::FreezeRotationX |
                                engine::RigidbodyConstraints::FreezeRotationZ);
            rotor.Child("Housing", [&](ObjectBuilder& b) {
                b.Scale({1.0f, 0.55f, 1.0f}).Apply(stage::Shape(P::Sphere(0.34f, 24, 14), white, 0.55f));
            });
            // Turning the arm and offsetting the paddle inside it spreads the blades at 0, 90, 180
            // and 270 degrees. A paddle spans 0.245 to 1.395 from the axis, so its inner end is
            // hidden in the housing of radius 0.34.
            for (int i = 0; i < 4; ++i)
                rotor.Child("Blade" + std::to_string(i), [&](ObjectBuilder& arm) {
                    arm.Euler({0.0f, 90.0f * static_cast<float>(i), 0.0f});
                    arm.Child("Paddle", [&](ObjectBuilder& b) {
                        b.At({0.82f, -0.02f, 0.0f})
                            .Euler({10.0f, 0.0f, 0.0f})
                            .Apply(stage::Shape(P::RoundedBox({1.15f, 0.035f, 0.3f}, 0.015f, 2), blade, 0.45f));
                    });
                });
            // Set while the rotor is built, ahead of the Wind child, which dereferences this
            // pointer to connect its effect.
            fan = &rotor.Get().AddComponent<FC_FanBehaviour>();
            fan->SetBody(engine::Ref<engine::Rigidbody>(body));
        });
        // Kept in a variable because both the lamp's shape and the wind effect are given it.
        auto glow = stage::Unlit(Color(1.0f, 0.93f, 0.78f));
        fanRoot.Child("Lamp", [&](ObjectBuilder& b) {
            b.At({0.0f, -0.2f, 0.0f}).Scale({1.0f, 0.6f, 1.0f}).Apply(stage::Shape(P::Sphere(0.17f, 18, 10), glow));
        });
        fanRoot.Child("Wind", [&](ObjectBuilder& b) {
            // The quarter turn about x points the emitter's forward axis down, so the cone opens
            // from below the rotor towards the floor.
            b.At({0.0f, -0.25f, 0.0f}).Euler({90.0f, 0.0f, 0.0f});
            auto& wind = b.Get().AddComponent<engine::ParticleSystem>();
            engine::MainModule& main = wind.Main();
            main.loop = true;
            // Lifetime times speed sets how far a streak travels: from 0.5 x 2.6 = 1.3 up to 0.8 x
            // 3.6 = 2.88 units.
            main.startLifetime = engine::MinMaxCurve(0.5f, 0.8f);
            main.startSpeed = engine::MinMaxCurve(2.6f, 3.6f);
            main.startSize = engine::MinMaxCurve(0.05f, 0.09f);
            main.startColor = engine::MinMaxGradient(Color(1.0f, 1.0f, 1.0f, 0.85f), Color(0.80f, 0.94f, 1.0f, 0.7f));
            main.maxParticles = 120;
            // At this rate the looping system emits nothing over time; FanWindEffect receives the
            // system below.
            wind.Emission().rateOverTime = 0.0f;
            engine::ShapeModule& shape = wind.Shape();
            shape.shapeType = engine::ParticleSystemShapeType::Cone;
            shape.radius = 1.1f;
            shape.angle = 18.0f;
            engine::TrailModule& trails = wind.Trails();
            trails.enabled = true;
            trails.lifetime = 0.25f;
            trails.widthOverTrail = 0.6f;
            trails.colorOverLifetime = Color(1.0f, 1.0f, 1.0f, 0.6f);
            trails.minVertexDistance = 0.1f;
            auto& effect = b.Get().AddComponent<FanWindEffect>();
            effect.SetWind(engine::Ref<engine::ParticleSystem>(wind));
            effect.SetGlow(glow);
            effect.SetFan(engine::Ref<FC_FanBehaviour>(*fan));
        });
    });
    // These values have to be in place before the fan's Initialize, which subscribes to the input
    // and copies the top speed into the body's cap.
    fan->SetInput(input);
    fan->SetPositiveAcceleration(layout.positiveAcceleration);
    fan->SetNegativeAcceleration(layout.negativeAcceleration);
    fan->SetMaxAngularVelocity(layout.maxAngularVelocity);
    return *fan;
}

FC_RoomCleanerBehaviour& BuildSmell(ObjectBuilder& root, const RoomLayout& layout) {
    FC_RoomCleanerBehaviour* cleaner = nullptr;
    root.Child("Smell", [&](ObjectBuilder& smell) {
        cleaner = &smell.Get().AddComponent<FC_RoomCleanerBehaviour>();
        // Filled by the two children below before the loop runs, as each cloud is handed one of
        // them. At x -5.5 and 5.5 the points lie beyond the 9-wide room, whose edges are at 4.5
        // either side.
        engine::Ref<engine::Transform> left, right;
        smell.Child("OutsideLeft", [&](ObjectBuilder& b) { left = engine::Ref<engine::Transform>(b.At({-5.5f, 2.6f, 1.2f}).transform()); });
        smell.Child("OutsideRight", [&](ObjectBuilder& b) { right = engine::Ref<engine::Transform>(b.At({5.5f, 2.6f, 1.2f}).transform()); });
        std::vector<engine::Ref<FC_SmellParticleBehaviour>> clouds;
        for (std::size_t i = 0; i < layout.clouds.size(); ++i) {
            const CloudLayout& c = layout.clouds[i];
            smell.Child("Cloud_" + std::to_string(i), [&](ObjectBuilder& b) {
                b.At(c.position);
                auto& cloud = b.Get().AddComponent<FC_SmellParticleBehaviour>();
                cloud.SetSize(c.size);
                cloud.SetOutsideTransform(c.leavesLeft ? left : right);
                // The component stays on the outer object at the layout position while the puff
                // inside it is what moves, so the drift's local offsets are measured from that
                // position.
                b.Child("Puff", [&](ObjectBuilder& puff) {
                    BuildPuff(puff, c.size, static_cast<int>(i));
                    cloud.SetObject(engine::Ref<engine::GameObject>(puff.Get()));
                });
                clouds.emplace_back(cloud);
            });
        }
        // The list keeps the layout's order, which is therefore the order in which the cleaner
        // starts and updates the clouds.
        cleaner->SetParticles(std::move(clouds));
    });
    return *cleaner;
}

}  // namespace game::fancleaning
