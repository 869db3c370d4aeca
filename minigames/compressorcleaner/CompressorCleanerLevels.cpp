/*
 * Builds the level templates in code: an object with a detailed front, dust pieces and a dust
 * film, then the nozzle with three models, turning zones, a camera pose, a sparkle and an
 * animator. MakeLevelPrefabs wraps each Layout in a prefab whose lambda adds children to the root
 * it receives and fills the CompressorCleanerLevel references along the way. Several parts are
 * tied together by shared values: child names serve as animation paths, layers link the air stream
 * to the dust, and a layout's position selects its colours and seed. The root ends up inactive, so
 * whoever instantiates it has to activate it, as the controller's Init does.
 */
#include "minigames/compressorcleaner/CompressorCleanerLevels.h"

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Primitives.h"
#include "minigames/compressorcleaner/CompressorCleanerLevel.h"
#include "minigames/compressorcleaner/MatColorAlphaChanger.h"
#include "minigames/compressorcleaner/ParticleTrigger.h"
#include "minigames/compressorcleaner/ToolBehaviour.h"
#include "minigames/compressorcleaner/ToolController.h"
#include "minigames/compressorcleaner/ToolRotator.h"
#include "minigames/shared/scene/DirtTexture.h"
#include "minigames/shared/scene/SparkleBurst.h"
#include "minigames/shared/scene/StageKit.h"

namespace game::compressorcleaner {

using engine::Color;
using engine::ObjectBuilder;
using engine::Vector3;
namespace P = engine::Primitives;

namespace {

constexpr float kObjectY = 1.45f;  // the object's centre height
constexpr float kNozzleZ = -1.9f;  // the nozzle's plane in front of the object
// Half-extents of the nozzle's travel: 1.3 becomes limits of -1.3 and 1.3. RotatorZones sizes its
// boxes from the same values, so changing them moves both.
constexpr float kRangeX = 1.3f, kRangeY = 1.05f;

// The recipe for one level. The piece count becomes the length of the level's particle list, which
// the controller uses both as divisor for the fade step and as the count that ends the run, so it
// should be above zero. The spiral turn is a start angle in radians.
struct Layout {
    const char* name;
    Vector3 size;                                  // the object's box
    std::function<void(ObjectBuilder&, const Vector3&)> face;  // details on its front
    int pieces;
    float spiralTurn;
};

// A small particle system: `count` particles of `color` over `lifetime`; looping emits `rate`.
engine::ParticleSystem& Puff(ObjectBuilder& b, const Color& color, int burst, float rate, float speed,
                             float size, float lifetime, float angle) {
    auto& system = b.Get().AddComponent<engine::ParticleSystem>();
    engine::MainModule& main = system.Main();
    main.duration = 0.5f;
    // The rate decides between two uses. The dust pieces pass a burst of 10 and rate 0, giving one
    // puff that does not repeat; the nozzle's effects pass burst 0 and a positive rate, so they
    // loop for as long as their object is active.
    main.loop = rate > 0.0f;
    // The lifetime, speed and size arguments are upper ends of random ranges; a lifetime of 0.5
    // gives particles living 0.3 to 0.5 s.
    main.startLifetime = engine::MinMaxCurve(lifetime * 0.6f, lifetime);
    main.startSpeed = engine::MinMaxCurve(speed * 0.5f, speed);
    main.startSize = engine::MinMaxCurve(size * 0.6f, size);
    main.startColor = engine::MinMaxGradient(color, Color(color.r * 0.85f, color.g * 0.85f, color.b * 0.85f, color.a));
    // World space leaves emitted particles where they are when the nozzle moves on, instead of
    // dragging them along with it.
    main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    // The looping effects stay well under this cap: 60 per second living at most 0.35 s is about
    // 21 alive at once.
    main.maxParticles = 80;
    engine::EmissionModule& emission = system.Emission();
    emission.rateOverTime = rate;
    if (burst > 0) emission.bursts = {engine::ParticleBurst{0.0f, burst}};
    engine::ShapeModule& shape = system.Shape();
    shape.shapeType = engine::ParticleSystemShapeType::Cone;
    shape.angle = angle;
    shape.radius = 0.03f;
    return system;
}

// The camera looks along +z from z = -6.8, so the wall at 1.6 lies behind the object. The desk's
// centre at y = -0.1 and thickness of 0.2 put its top at y = 0.
void Backdrop(ObjectBuilder& level, const Color& wall) {
    level.Child("Wall", [&](ObjectBuilder& b) {
        b.At({0.0f, 2.5f, 1.6f}).Apply(stage::Shape(P::Box({14.0f, 8.0f, 0.2f}), wall, 0.05f));
    });
    level.Child("Desk", [](ObjectBuilder& b) {
        b.At({0.0f, -0.1f, 0.2f})
            .Apply(stage::Shape(P::RoundedBox({8.0f, 0.2f, 3.2f}, 0.06f), Color(0.93f, 0.76f, 0.56f), 0.2f));
    });
}

void ComputerFace(ObjectBuilder& object, const Vector3& size) {
    // Face details are placed in the object's local space, where the front is -z. A depth of 0.8
    // gives z = -0.41, just proud of the body's face at -0.4, which keeps the board from
    // coinciding with it; fans and memory sit another 0.04 forward.
    const float z = -size.z * 0.5f - 0.01f;
    object.Child("Board", [&](ObjectBuilder& b) {
        b.At({0.0f, 0.0f, z}).Apply(stage::Shape(P::RoundedBox({size.x - 0.3f, size.y - 0.3f, 0.04f}, 0.02f),
                                                  Color(0.56f, 0.88f, 0.74f), 0.3f));
    });
    for (int i = 0; i < 2; ++i)
        object.Child("Fan_" + std::to_string(i), [&, i](ObjectBuilder& b) {
            b.At({-0.45f + 0.9f * static_cast<float>(i), 0.45f, z - 0.04f}).Euler({90.0f, 0.0f, 0.0f});
            b.Apply(stage::Shape(P::Torus(0.33f, 0.05f, 32, 10), Color(0.35f, 0.55f, 0.95f), 0.5f));
            b.Child("Hub", [](ObjectBuilder& h) {
                h.Apply(stage::Shape(P::Cylinder(0.12f, 0.04f, 20), Color(0.95f, 0.97f, 1.0f), 0.5f));
            });
        });
    for (int i = 0; i < 3; ++i)
        object.Child("Memory_" + std::to_string(i), [&, i](ObjectBuilder& b) {
            b.At({-0.35f + 0.35f * static_cast<float>(i), -0.45f, z - 0.04f})
                .Apply(stage::Shape(P::RoundedBox({0.12f, 0.6f, 0.05f}, 0.02f), Color(1.0f, 0.45f, 0.40f), 0.4f));
        });
}

void RadiatorFace(ObjectBuilder& object, const Vector3& size) {
    const int fins = 7;
    for (int i = 0; i < fins; ++i)
        object.Child("Fin_" + std::to_string(i), [&, i](ObjectBuilder& b) {
            // Spreads the fins evenly between margins of 0.2. For a width of 2.4 they run from
            // -1.0 to 1.0 in steps of about 0.33. The divisor is fins - 1, so at least two fins
            // are needed.
            const float x = -size.x * 0.5f + 0.2f + (size.x - 0.4f) * static_cast<float>(i) / static_cast<float>(fins - 1);
            b.At({x, 0.0f, -size.z * 0.5f - 0.04f})
                .Apply(stage::Shape(P::Capsule(0.11f, size.y - 0.1f, 16, 6), Color(1.0f, 0.86f, 0.30f), 0.5f));
        });
}

void ConditionerFace(ObjectBuilder& object, const Vector3& size) {
    const float z = -size.z * 0.5f - 0.02f;
    object.Child("Trim", [&](ObjectBuilder& b) {
        b.At({0.0f, -size.y * 0.5f + 0.18f, z})
            .Apply(stage::Shape(P::RoundedBox({size.x - 0.2f, 0.14f, 0.05f}, 0.03f), Color(1.0f, 0.50f, 0.45f), 0.4f));
    });
    for (int i = 0; i < 6; ++i)
        object.Child("Slat_" + std::to_string(i), [&, i](ObjectBuilder& b) {
            // Slats step down by 0.22 from 0.3 below the top edge; at height 1.6 the first is at y
            // = 0.5 and the sixth at -0.6. Count and step do not scale with the height.
            b.At({0.0f, size.y * 0.5f - 0.3f - 0.22f * static_cast<float>(i), z})
                .Apply(stage::Shape(P::RoundedBox({size.x - 0.5f, 0.06f, 0.05f}, 0.02f), Color(0.82f, 0.88f, 0.95f), 0.4f));
        });
}

// The dust film over the object's face: a translucent grime texture; its alpha fades as the
// bunnies go.
void DustFilm(ObjectBuilder& object, const Vector3& size, std::uint32_t seed, CompressorCleanerLevel& level) {
    stage::DirtLook look;
    look.width = 128;
    look.height = 128;
    look.clean = Color(0.66f, 0.62f, 0.55f, 0.45f);
    look.dirtDark = Color(0.50f, 0.45f, 0.37f, 0.80f);
    look.dirtLight = Color(0.60f, 0.56f, 0.48f, 0.65f);
    look.coverage = 0.7f;
    look.featureTexels = 10.0f;
    // Each level passes its own seed (11, 12 or 13), so the grime pattern can differ between
    // levels while staying the same for a given level.
    look.seed = seed;
    look.name = "DustFilm";
    // A new material is made for each film, so a fade on one does not touch another.
    auto material = std::make_shared<engine::Material>(engine::ShaderKind::Transparent, "DustFilm");
    material->SetMainTexture(stage::MakeDirtTextures(look).dirty);
    material->SetColor(Color(1.0f, 1.0f, 1.0f, 0.8f));
    object.Child("DustFilm", [&](ObjectBuilder& b) {
        // The film hangs 0.04 in front of the dust pieces' centres, which sit 0.12 off the face,
        // so their balls of radius 0.15 still poke through it. The turn about x stands the flat
        // plane upright, facing the camera.
        b.At({0.0f, 0.0f, -size.z * 0.5f - 0.16f})
            .Euler({-90.0f, 0.0f, 0.0f})
            .Apply(stage::Shape(P::Plane({size.x + 0.1f, size.y + 0.1f}, 1, 1), material));
        auto& film = b.Get().AddComponent<MatColorAlphaChanger>();
        film._lerpTime = 2.5f;
        level._bigDirt = engine::Ref<MatColorAlphaChanger>(film);
    });
}

// The dust bunnies, spread over the face on a sunflower spiral.
void DustBunnies(ObjectBuilder& object, const Layout& layout, CompressorCleanerLevel& level) {
    const std::array<Color, 3> fluff{{{0.50f, 0.47f, 0.42f}, {0.42f, 0.36f, 0.29f}, {0.60f, 0.57f, 0.50f}}};
    constexpr float kGoldenAngle = 2.39996323f;
    // The spiral is an ellipse inset by 0.3 from the edges, so pieces do not hang over the side; a
    // 2.3 by 2.4 face gives half-axes of 0.85 and 0.9.
    const float rx = layout.size.x * 0.5f - 0.3f, ry = layout.size.y * 0.5f - 0.3f;
    for (int i = 0; i < layout.pieces; ++i) {
        // The square root evens out the density, since area grows with the radius squared. The
        // added half keeps the first piece off the centre and the last inside the rim: for 10
        // pieces r runs from about 0.22 to 0.97.
        const float r = std::sqrt((static_cast<float>(i) + 0.5f) / static_cast<float>(layout.pieces));
        // The golden angle in radians, about 137.5 degrees, keeps successive pieces from lining up
        // in spokes, whatever the piece count.
        const float a = layout.spiralTurn + kGoldenAngle * static_cast<float>(i);
        const Color& c = fluff[static_cast<std::size_t>(i) % fluff.size()];
        object.Child("Dust_" + std::to_string(i), [&](ObjectBuilder& piece) {
            // The layer has to match the collision mask given to the air stream in Nozzle; on
            // another layer the piece would fall outside that mask.
            piece.Layer(kDirtLayer).At({rx * r * std::cos(a), ry * r * std::sin(a), -layout.size.z * 0.5f - 0.12f});
            auto& trigger = piece.Get().AddComponent<ParticleTrigger>();
            auto& box = piece.Get().AddComponent<engine::BoxCollider>();
            // The box is a little wider than the ball's 0.3 diameter, so the stream can touch a
            // piece slightly off its centre.
            box.SetSize({0.36f, 0.36f, 0.2f});
            trigger._collider = engine::Ref<engine::Collider>(box);
            piece.Child("Model", [&](ObjectBuilder& model) {
                // Turning each model by a further 71 degrees hides that the tufts are laid out
                // identically; piece 6 gets 426 - 360 = 66 degrees.
                model.Euler({0.0f, 0.0f, std::fmod(static_cast<float>(i) * 71.0f, 360.0f)});
                model.Apply(stage::Shape(P::Sphere(0.15f, 14, 10), c, 0.02f));
                for (int k = 0; k < 3; ++k)
                    model.Child("Tuft_" + std::to_string(k), [&, k](ObjectBuilder& t) {
                        // Steps of 2.1 radians, about 120 degrees, place the three tufts evenly
                        // around the ball.
                        const float ang = 2.1f * static_cast<float>(k);
                        t.At({0.12f * std::cos(ang), 0.1f * std::sin(ang), -0.02f})
                            .Apply(stage::Shape(P::Sphere(0.085f, 10, 8), Color(c.r * 1.08f, c.g * 1.08f, c.b * 1.08f), 0.02f));
                    });
                trigger._particleModel = engine::Ref<engine::Transform>(model.transform());
            });
            piece.Child("Puff", [&](ObjectBuilder& p) {
                // The half turn points the cone from the object back toward the camera.
                p.Euler({180.0f, 0.0f, 0.0f});
                Puff(p, Color(c.r, c.g, c.b, 0.9f), 10, 0.0f, 1.2f, 0.09f, 0.5f, 35.0f);
                // Kept inactive so that the single burst is not spent before the piece's trigger,
                // which holds the reference, has a use for it.
                p.Active(false);
                trigger._particleSystem = engine::Ref<engine::GameObject>(p.Get());
            });
            piece.Child("Clean", [&](ObjectBuilder& s) {
                stage::SparkleBurst(s, {0.0f, 0.0f, -0.1f}, 0.2f);
                trigger._cleanParticle = engine::Ref<engine::GameObject>(s.Get());
            });
            level._particleList.emplace_back(trigger);
        });
    }
}

// One nozzle model: the body, the straw or barrel, a coloured band.
void NozzleModel(ObjectBuilder& swivel, int variant, CompressorCleanerLevel& level) {
    // The models share the swivel's origin. The controller later registers them with the tool
    // picker under the same variant numbers.
    swivel.Child("Nozzle_" + std::to_string(variant), [&](ObjectBuilder& m) {
        switch (variant) {
            case 0:  // an air-duster can with a red straw
                m.Child("Can", [](ObjectBuilder& b) {
                    b.At({0.0f, -0.28f, -0.25f}).Apply(stage::Shape(P::Cylinder(0.16f, 0.62f, 24), Color(0.30f, 0.66f, 1.0f), 0.6f));
                });
                m.Child("Cap", [](ObjectBuilder& b) {
                    b.At({0.0f, 0.06f, -0.25f}).Apply(stage::Shape(P::Cylinder(0.12f, 0.08f, 20), Color::white, 0.6f));
                });
                m.Child("Straw", [](ObjectBuilder& b) {
                    // The quarter turn lays the cylinder along z, so the straw's tip is at 0.12 +
                    // 0.35 = 0.47. The barrel of variant 1 ends at 0.53. Both are close to the
                    // stream's origin at z = 0.5, so a model of another length calls for moving
                    // that origin too.
                    b.At({0.0f, 0.08f, 0.12f}).Euler({90.0f, 0.0f, 0.0f})
                        .Apply(stage::Shape(P::Cylinder(0.025f, 0.7f, 12), Color(1.0f, 0.25f, 0.25f), 0.4f));
                });
                break;
            case 1:  // a sunny air gun with a dark barrel
                m.Child("Body", [](ObjectBuilder& b) {
                    b.At({0.0f, 0.0f, -0.2f}).Apply(stage::Shape(P::RoundedBox({0.22f, 0.26f, 0.6f}, 0.08f), Color(1.0f, 0.80f, 0.10f), 0.5f));
                });
                m.Child("Grip", [](ObjectBuilder& b) {
                    b.At({0.0f, -0.3f, -0.36f}).Euler({-15.0f, 0.0f, 0.0f})
                        .Apply(stage::Shape(P::RoundedBox({0.16f, 0.42f, 0.18f}, 0.06f), Color(0.25f, 0.25f, 0.30f), 0.3f));
                });
                m.Child("Barrel", [](ObjectBuilder& b) {
                    b.At({0.0f, 0.02f, 0.28f}).Euler({90.0f, 0.0f, 0.0f})
                        .Apply(stage::Shape(P::Cylinder(0.04f, 0.5f, 14), Color(0.22f, 0.22f, 0.26f), 0.5f));
                });
                break;
            default:  // a coral turbo blower with a golden cone
                m.Child("Body", [](ObjectBuilder& b) {
                    b.At({0.0f, 0.0f, -0.25f}).Euler({90.0f, 0.0f, 0.0f})
                        .Apply(stage::Shape(P::Capsule(0.2f, 0.7f, 20, 6), Color(1.0f, 0.42f, 0.36f), 0.6f));
                });
                m.Child("Cone", [](ObjectBuilder& b) {
                    b.At({0.0f, 0.0f, 0.2f}).Euler({90.0f, 0.0f, 0.0f})
                        .Apply(stage::Shape(P::Cone(0.14f, 0.34f, 20), Color(1.0f, 0.82f, 0.25f), 0.7f));
                });
                m.Child("Grip", [](ObjectBuilder& b) {
                    b.At({0.0f, -0.3f, -0.3f})
                        .Apply(stage::Shape(P::RoundedBox({0.14f, 0.4f, 0.16f}, 0.06f), Color(0.60f, 0.30f, 0.95f), 0.3f));
                });
                break;
        }
        // The variant has to be 0 to 2: the switch would accept a larger number through its
        // default case, but this array has three slots.
        level._tools[static_cast<std::size_t>(variant)] = engine::Ref<engine::Transform>(m.transform());
    });
}

void Nozzle(ObjectBuilder& level, CompressorCleanerLevel& behaviour) {
    level.Child("ToolController", [&](ObjectBuilder& root) {
        root.At({0.0f, kObjectY, kNozzleZ});
        auto& tool = root.Get().AddComponent<ToolController>();
        tool._xMin = -kRangeX;
        tool._xMax = kRangeX;
        tool._yMin = -kRangeY;
        tool._yMax = kRangeY;
        behaviour._toolController = engine::Ref<ToolController>(tool);
        root.Child("Target", [&](ObjectBuilder& t) { tool.TargetPosWithoutLerp = engine::Ref<engine::Transform>(t.transform()); });
        root.Child("CameraTarget", [&](ObjectBuilder& t) {
            // The root stands at z = -1.9, so the local offset of 1.5 puts the camera target at z
            // = -0.4 in the level, near the object's front rather than at the nozzle.
            t.At({0.0f, -0.1f, -kNozzleZ - 0.4f});
            tool._cameraTarget = engine::Ref<engine::Transform>(t.transform());
        });
        root.Child("Model", [&](ObjectBuilder& model) {
            auto& rotator = model.Get().AddComponent<ToolRotator>();
            // A kinematic body lets the nozzle take part in trigger contacts with the turning
            // zones without gravity or collisions moving it.
            model.With<engine::Rigidbody>([](engine::Rigidbody& r) { r.SetIsKinematic(true); });
            model.With<engine::SphereCollider>([](engine::SphereCollider& c) {
                c.SetRadius(0.1f);
                c.SetIsTrigger(true);
            });
            model.Layer(kZoneLayer);
            tool._rotator = engine::Ref<ToolRotator>(rotator);
            tool.CharacterModel = engine::Ref<engine::Transform>(model.transform());
            model.Child("Swivel", [&](ObjectBuilder& swivel) {
                // This scale also shrinks the offsets of everything below: the stream's 0.5
                // forward becomes 0.4 in the model's space.
                swivel.Scale(0.8f);
                rotator._targetRotateTransform = engine::Ref<engine::Transform>(swivel.transform());
                for (int variant = 0; variant < 3; ++variant) NozzleModel(swivel, variant, behaviour);
                swivel.Child("Trigger", [&](ObjectBuilder& lever) {
                    // Both lever poses are stored before the lever is placed, because the released
                    // one is also its starting position. Pressing moves it 0.08 back along z.
                    tool._targetRotatorChildPosReleased = {0.0f, -0.16f, -0.02f};
                    tool._targetRotatorChildPosPressed = {0.0f, -0.16f, -0.1f};
                    lever.At(tool._targetRotatorChildPosReleased)
                        .Apply(stage::Shape(P::RoundedBox({0.06f, 0.14f, 0.06f}, 0.02f), Color(1.0f, 1.0f, 1.0f), 0.4f));
                    tool._toolRotatorChild = engine::Ref<engine::Transform>(lever.transform());
                });
                swivel.Child(kStreamName, [&](ObjectBuilder& stream) {
                    stream.At({0.0f, 0.06f, 0.5f});
                    auto& air = stream.Get().AddComponent<ToolBehaviour>();
                    air.CollisionLayers = engine::LayerMask::Of(kDirtLayer);
                    tool._behaviour = engine::Ref<ToolBehaviour>(air);
                    stream.Child("Blast", [&](ObjectBuilder& blast) {
                        // A narrow cone with no burst. At up to 5 units per second for up to 0.35
                        // s a particle travels at most 1.75 units before any scaling.
                        Puff(blast, Color(0.92f, 0.97f, 1.0f, 0.7f), 0, 60.0f, 5.0f, 0.06f, 0.35f, 6.0f);
                        blast.Active(false);
                        tool._particleObject = engine::Ref<engine::GameObject>(blast.Get());
                    });
                    stream.Child("Dust", [&](ObjectBuilder& dust) {
                        // Places the kicked-up dust where the air lands: with the swivel's 0.8
                        // scale, -1.9 + 0.8 * (0.5 + 1.3) = -0.46, just in front of a face at
                        // -0.4. The half turn sends the particles back toward the camera.
                        dust.At({0.0f, 0.0f, 1.3f}).Euler({180.0f, 0.0f, 0.0f});
                        Puff(dust, Color(0.55f, 0.50f, 0.42f, 0.8f), 0, 40.0f, 1.5f, 0.07f, 0.5f, 50.0f);
                        dust.Active(false);
                        air._airParticle = engine::Ref<engine::GameObject>(dust.Get());
                    });
                });
            });
            // Only the model is hidden; the root with ToolController stays active and holds the
            // model as CharacterModel.
            model.Active(false);
        });
    });
}

// Left, middle and right zones at the nozzle's plane: each turns the nozzle a little toward the
// object's middle.
void RotatorZones(ObjectBuilder& level) {
    // Positive yaw turns the forward axis toward +x, so the left zone uses 10 and the right zone
    // -10.
    const std::array<float, 3> yaw{{10.0f, 0.0f, -10.0f}};
    for (int i = 0; i < 3; ++i)
        level.Child("RotatorZone_" + std::to_string(i), [&, i](ObjectBuilder& zone) {
            const float width = kRangeX * 2.0f / 3.0f + 0.4f;
            // The side zones are centred at about -1.0 and 1.0 and are 1.27 wide, so the right one
            // covers roughly 0.36 to 1.63, past the travel limit of 1.3. The middle one, narrowed
            // to 0.76, covers -0.38 to 0.38. The small overlap leaves no gap for the nozzle to
            // cross outside a zone.
            zone.Layer(kZoneLayer).At({(static_cast<float>(i) - 1.0f) * kRangeX * 2.0f / 3.0f * 1.15f, kObjectY, kNozzleZ});
            zone.With<engine::BoxCollider>([&](engine::BoxCollider& c) {
                // The height adds 0.5 above and below the nozzle's vertical travel, so the zones
                // hold at both extremes.
                c.SetSize({width * (i == 1 ? 0.6f : 1.0f), kRangeY * 2.0f + 1.0f, 0.6f});
                c.SetIsTrigger(true);
            });
            auto& trigger = zone.Get().AddComponent<ToolRotatorTrigger>();
            zone.Child("Guide", [&](ObjectBuilder& guide) {
                guide.Euler({0.0f, yaw[static_cast<std::size_t>(i)], 0.0f});
                trigger.rotateGuideTransform = engine::Ref<engine::Transform>(guide.transform());
            });
        });
}

// The curves address "Object" and "Sparkle", which are child names given in MakeLevelPrefab, and
// the trigger names equal the default animation keys in CompressorCleanerLevel. Renaming one side
// alone breaks the link.
std::shared_ptr<engine::AnimatorController> LevelController() {
    using engine::AnimatedProperty;
    using engine::AnimationCurve;
    auto start = std::make_shared<engine::AnimationClip>("Object_Start");
    AnimationCurve hop;
    // The curve sets the local height itself and not an offset, so its keys start from kObjectY:
    // 1.45 up to 1.70 and back in 0.6 s, within the default start wait of 1 s.
    hop.AddKey(0.0f, kObjectY);
    hop.AddKey(0.3f, kObjectY + 0.25f);
    hop.AddKey(0.6f, kObjectY);
    start->SetCurve("Object", AnimatedProperty::LocalPositionY, hop);
    auto finish = std::make_shared<engine::AnimationClip>("Object_Finish");
    // One full turn ends at the orientation it began with, and its 1 s length equals the level's
    // default finish wait.
    finish->SetCurve("Object", AnimatedProperty::LocalEulerY, AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 360.0f));
    finish->SetCurve("Sparkle", AnimatedProperty::Active, AnimationCurve::Constant(0.0f, 1.0f, 1.0f));
    auto controller = std::make_shared<engine::AnimatorController>("CompressorLevel");
    controller->AddTrigger("Start");
    controller->AddTrigger("Finish");
    controller->AddState("Idle");
    controller->AddState("Start", start);
    controller->AddState("Finish", finish);
    // Without a transition to itself, a state that is already playing is not restarted by its
    // trigger.
    controller->AddAnyStateTransition("Start").When("Start").ToSelf(false);
    controller->AddAnyStateTransition("Finish").When("Finish").ToSelf(false);
    return controller;
}

std::vector<Layout> Layouts() {
    // The order matters: a layout's position becomes the index that selects the wall colour, body
    // colour and film seed.
    return {
        {"Ya", {2.3f, 2.4f, 0.8f}, ComputerFace, 10, 0.3f},
        {"Yb", {2.4f, 1.8f, 0.5f}, RadiatorFace, 8, 1.2f},
        {"Yc", {2.5f, 1.6f, 0.7f}, ConditionerFace, 12, 2.1f},
    };
}

engine::Prefab MakeLevelPrefab(const Layout& layout, int index) {
    // The layout is captured by value because the list it comes from is local to MakeLevelPrefabs
    // and is gone once that function returns.
    return engine::Prefab(std::string("Level_") + layout.name, [layout, index](engine::GameObject& root) {
        ObjectBuilder level(root);
        auto& behaviour = root.AddComponent<CompressorCleanerLevel>();
        Backdrop(level, index == 1 ? Color(0.82f, 0.92f, 1.0f) : Color(0.99f, 0.93f, 0.86f));
        // One body colour per layout, looked up by index; another layout needs another entry here.
        const std::array<Color, 3> body{{{0.95f, 0.96f, 0.98f}, {1.0f, 0.93f, 0.62f}, {0.98f, 0.98f, 0.98f}}};
        level.Child("Object", [&](ObjectBuilder& object) {
            // The parent carries the height, so body, face details, dust and film all use
            // coordinates around the object's centre and follow its hop and spin together.
            object.At({0.0f, kObjectY, 0.0f});
            object.Child("Body", [&](ObjectBuilder& b) {
                b.Apply(stage::Shape(P::RoundedBox(layout.size, 0.12f), body[static_cast<std::size_t>(index)], 0.4f));
            });
            layout.face(object, layout.size);
            DustBunnies(object, layout, behaviour);
            DustFilm(object, layout.size, 11u + static_cast<std::uint32_t>(index), behaviour);
        });
        Nozzle(level, behaviour);
        RotatorZones(level);
        level.Child("CameraPose", [&](ObjectBuilder& pose) {
            pose.At({0.0f, kObjectY + 1.5f, -6.8f}).Euler({13.0f, 0.0f, 0.0f});
            behaviour._cameraAnimParent = engine::Ref<engine::Transform>(pose.transform());
        });
        level.Child("Sparkle", [&](ObjectBuilder& s) { stage::SparkleBurst(s, {0.0f, kObjectY + 0.3f, -0.6f}, 1.4f); });
        auto& animator = root.AddComponent<engine::Animator>();
        animator.SetController(LevelController());
        behaviour._levelAnimator = engine::Ref<engine::Animator>(animator);
        // Switched off once everything is attached; the controller registers the tools first and
        // then activates the instance.
        root.SetActive(false);
    });
}

}  // namespace

std::vector<engine::Prefab> MakeLevelPrefabs() {
    std::vector<engine::Prefab> prefabs;
    const std::vector<Layout> layouts = Layouts();
    for (std::size_t i = 0; i < layouts.size(); ++i) prefabs.push_back(MakeLevelPrefab(layouts[i], static_cast<int>(i)));
    return prefabs;
}

}  // namespace game::compressorcleaner
