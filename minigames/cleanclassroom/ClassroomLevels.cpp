/*
 * Builds the two classroom levels, a desk and a blackboard, each with a scribbled surface, an
 * eraser, a camera target and a closing sparkle. Scribbles draws a clean and a dirty texture and
 * counts the texels that differ; ScribbledPlane puts them on a paintable plane with a change
 * counter; AddEraser turns the count into the eraser's threshold. The surface must therefore be
 * built before the eraser. Each builder records the parts in the level manager as it makes them.
 */
#include "minigames/cleanclassroom/ClassroomLevels.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ObjectBuilder.h"
#include "engine/math/Color.h"
#include "engine/math/RandomSource.h"
#include "engine/paint/Paintable.h"
#include "engine/paint/Painter.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "minigames/cleanclassroom/EraseDeskEraserBehaviour.h"
#include "minigames/cleanclassroom/EraseDeskLevelManager.h"
#include "minigames/cleanclassroom/EraserTools.h"
#include "minigames/shared/scene/DirtTexture.h"
#include "minigames/shared/scene/SparkleBurst.h"
#include "minigames/shared/scene/StageKit.h"

namespace game::cleanclassroom {

using engine::Color;
using engine::ObjectBuilder;
using engine::Vector2;
using engine::Vector3;
namespace P = engine::Primitives;

namespace {

constexpr int kTexels = 256;
// Lets a texel that is restored almost to the clean colour count as clean. Inks must differ from
// the clean colour by clearly more than this, because Scribbles counts dirty texels by exact
// inequality and the two counts should agree at the start.
constexpr int kTolerance = 12;

// Scribbles: wandering strokes of round nib stamps in the given inks over the clean colour.
stage::DirtTextures Scribbles(const Color& clean, const std::vector<Color>& inks, int strokes, float nib,
                              std::uint32_t seed, const std::string& name) {
    stage::DirtTextures out;
    const engine::Color32 clean32(clean);
    out.clean = std::make_shared<engine::Texture2D>(kTexels, kTexels, clean32, name + "Clean");
    out.dirty = std::make_shared<engine::Texture2D>(kTexels, kTexels, clean32, name);
    // A fixed seed gives the same doodle each time. Adding, removing or reordering a random draw
    // changes all the strokes after it, and with them the dirty count.
    engine::RandomSource random(seed);
    for (int s = 0; s < strokes; ++s) {
        // Inks are used in turn, so 26 strokes in three inks split 9, 9 and 8. The list must not
        // be empty, or the remainder divides by zero.
        const engine::Color32 ink(inks[static_cast<std::size_t>(s) % inks.size()]);
        float x = random.Range(30.0f, kTexels - 30.0f), y = random.Range(30.0f, kTexels - 30.0f);
        float heading = random.Range(0.0f, 6.2831853f), turn = random.Range(-0.12f, 0.12f);
        // At 1.5 texels a step, 60 to 160 steps make a stroke about 90 to 240 texels long.
        const int length = static_cast<int>(random.Range(60.0f, 160.0f));
        for (int i = 0; i < length; ++i) {
            turn += random.Range(-0.04f, 0.04f);
            // Limits the bend to 0.2 radians a step, so the tightest curl has a radius of about
            // 1.5 / 0.2 = 7.5 texels.
            turn = std::fmax(-0.2f, std::fmin(0.2f, turn));
            heading += turn;
            x += std::cos(heading) * 1.5f;
            y += std::sin(heading) * 1.5f;
            // Within 8 texels of an edge the heading turns by half a circle, so the stroke doubles
            // back instead of running off the texture.
            if (x < 8 || y < 8 || x > kTexels - 8 || y > kTexels - 8) heading += 3.1415926f;
            // Stamps a disc, not a square: nibs of 2.0 and 2.2 both cover the same 13 texels,
            // because the next offset, (1, 2), needs a nib of about 2.24.
            for (int dy = -static_cast<int>(nib); dy <= static_cast<int>(nib); ++dy)
                for (int dx = -static_cast<int>(nib); dx <= static_cast<int>(nib); ++dx)
                    if (static_cast<float>(dx * dx + dy * dy) <= nib * nib)
                        out.dirty->SetPixel32(static_cast<int>(x) + dx, static_cast<int>(y) + dy, ink);
        }
    }
    // Counted after all strokes are drawn, so texels where strokes cross count once.
    for (int y = 0; y < kTexels; ++y)
        for (int x = 0; x < kTexels; ++x)
            if (!(out.dirty->GetPixel32(x, y) == clean32)) ++out.dirtyTexels;
    return out;
}

// Borrowed pointers to parts that belong to the plane's object. They are null until ScribbledPlane
// has run, and AddEraser dereferences the counter without a check.
struct Surface {
    engine::ChangeCounter* counter = nullptr;
    engine::GameObject* object = nullptr;
    int dirtyTexels = 0;
};

Surface ScribbledPlane(ObjectBuilder& b, const Vector2& size, const stage::DirtTextures& tex, float gloss) {
    std::shared_ptr<engine::Material> material = stage::Lit(Color(1.0f, 1.0f, 1.0f), gloss);
    material->SetMainTexture(tex.dirty);
    b.Apply(stage::Shape(P::Plane(size, 1, 1), material));
    auto& paintable = b.Get().AddComponent<engine::Paintable>();
    paintable.SetReference(tex.clean);
    auto& counter = b.Get().AddComponent<engine::ChangeCounter>();
    counter.SetPaintable(&paintable);
    counter.SetTolerance(kTolerance);
    return {&counter, &b.Get(), tex.dirtyTexels};
}

// The looping system emits nothing by itself at a rate of 0, so whatever drives it has to raise
// the rate or emit directly. World space leaves crumbs where they fell while the eraser moves on.
engine::ParticleSystem& Crumbs(ObjectBuilder& b, const Color& color) {
    b.Euler({-90.0f, 0.0f, 0.0f});
    auto& system = b.Get().AddComponent<engine::ParticleSystem>();
    engine::MainModule& main = system.Main();
    main.loop = true;
    main.startLifetime = engine::MinMaxCurve(0.4f, 0.8f);
    main.startSpeed = engine::MinMaxCurve(0.3f, 0.8f);
    main.startSize = engine::MinMaxCurve(0.025f, 0.05f);
    main.startColor = engine::MinMaxGradient(color, Color(0.9f, 0.9f, 0.9f));
    main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    // With lifetimes of up to 0.8 seconds, 80 live particles allow at least 100 a second before
    // the cap can bite.
    main.maxParticles = 80;
    system.Emission().rateOverTime = 0.0f;
    engine::ShapeModule& shape = system.Shape();
    shape.shapeType = engine::ParticleSystemShapeType::Hemisphere;
    shape.radius = 0.12f;
    return system;
}

EraseDeskEraserBehaviour& AddEraser(ObjectBuilder& e, const Surface& surface, float painterRadius) {
    auto& eraser = e.Get().AddComponent<EraseDeskEraserBehaviour>();
    eraser.ChangeCounter = engine::Ref<engine::ChangeCounter>(*surface.counter);
    // The threshold is in texels, not a share: 10000 dirty texels at the start would give 600.
    eraser.PaintBias = static_cast<float>(surface.dirtyTexels) * kCleanShare;
    eraser.Smooth = 6.0f;
    eraser.StepSize = 0.012f;
    e.Child("EraserPainter", [&](ObjectBuilder& p) {
        p.With<engine::Painter>([painterRadius](engine::Painter& paint) {
            paint.SetMode(engine::BlendMode::Restore);
            paint.SetRadius(painterRadius);
            paint.SetHardness(0.7f);
            paint.SetOpacity(1.0f);
        });
        // Painter and crumbs both start inactive, so the eraser can slide in without cleaning or
        // shedding anything.
        p.Active(false);
        eraser.SetPainter(engine::Ref<engine::GameObject>(p.Get()));
    });
    e.Child("Crumbs", [&](ObjectBuilder& c) {
        eraser.Particles.emplace_back(Crumbs(c, Color(1.0f, 0.62f, 0.68f)));
        c.Active(false);
    });
    return eraser;
}

void BuildDesk(ObjectBuilder& level, EraseDeskLevelManager& manager) {
    constexpr float kTop = 0.8f;
    // The scribbled plane floats 0.001 above the desk top so that the two faces do not flicker
    // through each other.
    const Vector3 surfaceCentre{0.0f, kTop + 0.001f, 0.3f};
    level.Child("Desk", [&](ObjectBuilder& d) {
        d.Child("Top", [](ObjectBuilder& b) {
            b.At({0.0f, kTop - 0.05f, 0.3f}).Apply(stage::Shape(P::RoundedBox({2.7f, 0.1f, 1.8f}, 0.04f, 3), Color(0.86f, 0.66f, 0.42f), 0.2f));
        });
        for (float x : {-1.2f, 1.2f})
            for (float z : {-0.45f, 1.05f})
                d.Child("Leg", [x, z](ObjectBuilder& b) {
                    // Legs are 0.7 high and centred at 0.35, so they stand on y = 0 and meet the
                    // underside of the 0.1 thick top.
                    b.At({x, kTop * 0.5f - 0.05f, z}).Apply(stage::Shape(P::Box({0.08f, kTop - 0.1f, 0.08f}), Color(0.35f, 0.55f, 0.85f), 0.3f));
                });
    });
    Surface surface;
    level.Child("Scribbles", [&](ObjectBuilder& b) {
        b.At(surfaceCentre);
        surface = ScribbledPlane(
            b, {2.5f, 1.6f},
            Scribbles(Color(0.94f, 0.79f, 0.58f), {{0.18f, 0.32f, 0.85f}, {0.85f, 0.18f, 0.22f}, {0.55f, 0.25f, 0.75f}}, 26,
                      2.2f, 51, "DeskScribbles"),
            0.15f);
    });
    manager.Paintables.emplace_back(*surface.object);
    level.Child("Eraser", [&](ObjectBuilder& e) {
        e.At({-3.0f, kTop + 0.01f, 0.3f});
        // The list index is the variant number, the same numbering the picker's icons use, so both
        // loops must keep this order.
        for (int v = 0; v < kEraserVariantCount; ++v) manager.ReplaceableObjects.emplace_back(BuildEraserModel(e, v));
        EraseDeskEraserBehaviour& eraser = AddEraser(e, surface, 0.2f);
        eraser.EraserType = EraserType::DeskEraser;
        eraser.PositionSet = PositionSet::AxisZ;
        // The bounds hold the eraser's centre, not its edge: 1.05 plus the painter's 0.2 just
        // reaches the plane's half width of 1.25, and 0.65 + 0.2 passes its half depth of 0.8. A
        // smaller painter would leave a border out of reach.
        eraser.MinX = -1.05f;
        eraser.MaxX = 1.05f;
        eraser.MinYZ = surfaceCentre.z - 0.65f;
        eraser.MaxYZ = surfaceCentre.z + 0.65f;
        manager.Eraser = engine::Ref<EraseDeskEraserBehaviour>(eraser);
    });
    level.Child("CameraTarget", [&](ObjectBuilder& c) {
        c.At({0.0f, 3.5f, -1.45f}).Euler({62.0f, 0.0f, 0.0f});
        manager.TargetCameraTransform = engine::Ref<engine::Transform>(c.transform());
    });
    level.Child("Sweep", [&](ObjectBuilder& s) {
        stage::SparkleBurst(s, {0.0f, kTop + 0.1f, surfaceCentre.z - 0.8f}, 0.6f);
        manager.CleanParticle = engine::Ref<engine::GameObject>(s.Get());
        // A single coordinate, read along the surface: z for the flat desk, y for the upright
        // board.
        manager.EndPositionForParticle = surfaceCentre.z + 0.8f;
    });
}

void BuildBoard(ObjectBuilder& level, EraseDeskLevelManager& manager) {
    const Vector3 boardCentre{0.0f, 1.7f, 1.0f};
    level.Child("BoardFrame", [&](ObjectBuilder& b) {
        b.At(boardCentre + Vector3(0.0f, 0.0f, 0.04f))
            .Apply(stage::Shape(P::RoundedBox({2.6f, 1.9f, 0.06f}, 0.04f, 3), Color(0.80f, 0.56f, 0.32f), 0.2f));
    });
    level.Child("Wall", [&](ObjectBuilder& b) {
        b.At({0.0f, 1.6f, 1.1f}).Apply(stage::Shape(P::Box({8.0f, 5.0f, 0.1f}), Color(0.98f, 0.93f, 0.80f), 0.1f));
    });
    level.Child("Ledge", [&](ObjectBuilder& b) {
        b.At(boardCentre + Vector3(0.0f, -0.98f, -0.05f))
            .Apply(stage::Shape(P::RoundedBox({2.4f, 0.05f, 0.16f}, 0.02f, 2), Color(0.80f, 0.56f, 0.32f), 0.2f));
    });
    Surface surface;
    level.Child("Scribbles", [&](ObjectBuilder& b) {
        // The quarter turn stands the plane up to face the camera on the -z side. The eraser and
        // its place get the same turn, so they lie flat against the board.
        b.At(boardCentre + Vector3(0.0f, 0.0f, -0.001f)).Euler({-90.0f, 0.0f, 0.0f});
        surface = ScribbledPlane(
            b, {2.4f, 1.7f},
            Scribbles(Color(0.20f, 0.42f, 0.32f), {{0.97f, 0.97f, 0.95f}, {1.0f, 0.92f, 0.55f}, {0.75f, 0.9f, 1.0f}}, 24,
                      2.0f, 52, "BoardScribbles"),
            0.05f);
    });
    manager.Paintables.emplace_back(*surface.object);
    level.Child("BoardEraserPlace", [&](ObjectBuilder& p) {
        p.At(boardCentre + Vector3(0.6f, -0.5f, -0.06f)).Euler({-90.0f, 0.0f, 0.0f});
    });
    // The name must match the child made just above, and that child must come first, because the
    // result is dereferenced when the eraser is set up.
    engine::Transform* place = level.transform().Find("BoardEraserPlace");
    level.Child("Eraser", [&](ObjectBuilder& e) {
        e.At({2.6f, boardCentre.y - 0.9f, boardCentre.z - 0.3f}).Euler({-90.0f, 0.0f, 0.0f});
        BuildBoardEraserModel(e);
        EraseDeskEraserBehaviour& eraser = AddEraser(e, surface, 0.22f);
        eraser.EraserType = EraserType::BoardEraser;
        eraser.PositionSet = PositionSet::AxisY;
        eraser.MinX = -1.05f;
        eraser.MaxX = 1.05f;
        eraser.MinYZ = boardCentre.y - 0.7f;
        eraser.MaxYZ = boardCentre.y + 0.7f;
        eraser.SetTargetBoardEraserLocation(engine::Ref<engine::Transform>(*place));
        manager.Eraser = engine::Ref<EraseDeskEraserBehaviour>(eraser);
    });
    level.Child("CameraTarget", [&](ObjectBuilder& c) {
        c.At({0.0f, 1.45f, -2.7f}).Euler({-2.0f, 0.0f, 0.0f});
        manager.TargetCameraTransform = engine::Ref<engine::Transform>(c.transform());
    });
    level.Child("Sweep", [&](ObjectBuilder& s) {
        stage::SparkleBurst(s, boardCentre + Vector3(0.0f, -0.7f, -0.2f), 0.6f);
        manager.CleanParticle = engine::Ref<engine::GameObject>(s.Get());
        manager.EndPositionForParticle = boardCentre.y + 0.7f;
    });
}

}  // namespace

// Names the level by letter, so index 0 gives Level_Ua and 1 gives Level_Ub. An index other than 0
// builds the board. The index is captured by value because the lambda may run after this call has
// returned.
engine::Prefab MakeClassroomLevel(int index) {
    return engine::Prefab("Level_U" + std::string(1, static_cast<char>('a' + index)), [index](engine::GameObject& root) {
        ObjectBuilder level(root);
        auto& manager = root.AddComponent<EraseDeskLevelManager>();
        if (index == 0)
            BuildDesk(level, manager);
        else
            BuildBoard(level, manager);
    });
}

}  // namespace game::cleanclassroom
