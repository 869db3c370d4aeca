/*
 * Builds the carpet level templates in code, including their textures, meshes, curves and exit
 * animation. Each template gets the same garden, hanging rug and three by three dust spots; the
 * layout sets its name, hit count and rug pattern. The rug and its patches hang under a pivot at
 * the bar, so they tilt and leave together, while the scenery and tap targets sit under the level
 * root and stay put. The builders also wire the components to each other, and the counter's text
 * and animator are handed in from outside.
 */
#include "minigames/carpetgame/CarpetLevels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "core/input/InputEventHandler.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/deform/NoiseWarper.h"
#include "engine/deform/WaveWarper.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture2D.h"
#include "minigames/carpetgame/CarpetGame_CarpetBehaviour.h"
#include "minigames/carpetgame/CarpetGame_DustBehaviour.h"
#include "minigames/carpetgame/CarpetGame_Gameplay.h"
#include "minigames/carpetgame/CarpetGame_ShakeBehaviour.h"
#include "minigames/carpetgame/NoiseBehaviour.h"
#include "minigames/carpetgame/WaveBehaviour.h"
#include "minigames/shared/scene/StageKit.h"

namespace game::carpetgame {

using engine::AnimationCurve;
using engine::Color;
using engine::ObjectBuilder;
using engine::Vector3;
namespace P = engine::Primitives;

namespace {

// Height of the bar and so of the carpet's top edge. The posts, the pivot, the spots and the exit
// clip are all placed from it, so they move together when it changes.
constexpr float kBarY = 4.3f;
constexpr float kWidth = 3.4f, kHeight = 3.0f;

enum class Pattern { Stripes, Diamonds, Medallion };

// What differs between levels; everything else in the build is shared.
struct Layout {
    const char* name;
    int hits;
    Pattern pattern;
};

// Spot (row, column) on the carpet, in the level's space.
Vector3 SpotAt(int row, int column) {
    // Columns 0 to 2 sit at x = -1, 0 and 1. Rows run downwards: row 0 is at y = 3.75 and row 2 at
    // 1.85, inside the carpet's span from 4.3 down to 1.3.
    return {(static_cast<float>(column) - 1.0f) * 1.0f, kBarY - 0.55f - 0.95f * static_cast<float>(row), -0.06f};
}

// The rug's light pattern (the "_Color" tint makes it dusty or clean) with grey dust patches
// where the spots are.
std::shared_ptr<engine::Texture2D> RugTexture(Pattern pattern) {
    // 40 pixels per unit of carpet in both directions (3.4 x 40 and 3.0 x 40), so the pattern
    // keeps its proportions.
    constexpr int kW = 136, kH = 120;
    auto texture = std::make_shared<engine::Texture2D>(kW, kH, "Rug");
    const Color base{1.0f, 0.97f, 0.92f}, accent{0.92f, 0.42f, 0.36f}, gold{1.0f, 0.82f, 0.38f};
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // Sampling at pixel centres makes opposite margins come out equal: u runs from about
            // 0.004 to 0.996.
            const float u = (static_cast<float>(x) + 0.5f) / kW, v = (static_cast<float>(y) + 0.5f) / kH;
            Color c = base;
            // The two limits differ because the rug is wider than it is tall: 0.06 of 3.4 and 0.07
            // of 3.0 are both about 0.2 units.
            const bool border = u < 0.06f || u > 0.94f || v < 0.07f || v > 0.93f;
            if (border) c = accent;
            else if (u < 0.1f || u > 0.9f || v < 0.11f || v > 0.89f) c = gold;
            else switch (pattern) {
                case Pattern::Stripes:
                    // The first test cuts nine bands and colours the first 28% of each; the second
                    // runs at half that rate, so the colours alternate. At v = 0.23 the parts are
                    // 0.07 and 0.035, giving accent; at v = 0.34 they are 0.06 and 0.53, giving
                    // gold.
                    if (std::fmod(v * 9.0f, 1.0f) < 0.28f) c = std::fmod(v * 4.5f, 1.0f) < 0.5f ? accent : gold;
                    break;
                case Pattern::Diamonds:
                    // Splits the rug into 5 by 4 cells and adds the horizontal and vertical
                    // distances from the cell's centre; a limit on that sum draws a diamond, where
                    // a limit on the straight distance would draw an oval.
                    if (std::fabs(std::fmod(u * 5.0f, 1.0f) - 0.5f) + std::fabs(std::fmod(v * 4.0f, 1.0f) - 0.5f) < 0.22f)
                        c = accent;
                    break;
                case Pattern::Medallion: {
                    // The 1.2 offsets the rug's wider side and keeps the rings nearly round:
                    // radius 0.16 reaches about 18 pixels sideways and 19 up.
                    const float d = std::hypot((u - 0.5f) * 1.2f, v - 0.5f);
                    if (d < 0.16f) c = accent;
                    else if (d < 0.22f) c = gold;
                    else if (std::fabs(d - 0.32f) < 0.025f) c = accent;
                    break;
                }
            }
            texture->SetPixel(x, y, c);
        }
    return texture;
}

// A soft, blotchy patch of dust: opaque in the middle, fading to nothing at its edge.
std::shared_ptr<engine::Texture2D> DustTexture(int seed) {
    constexpr int kSize = 48;
    auto texture = std::make_shared<engine::Texture2D>(kSize, kSize, "DustPatch");
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / kSize - 0.5f, v = (static_cast<float>(y) + 0.5f) / kSize - 0.5f;
            const float angle = std::atan2(v, u);
            // The radius wavers between 0.28 and 0.38, below the 0.5 at which the square texture
            // ends, so no straight cut shows. The whole factors 3 and 7 make the outline meet
            // where the angle jumps from pi to -pi.
            const float edge = 0.33f + 0.03f * std::sin(angle * 3.0f + static_cast<float>(seed)) +
                               0.02f * std::sin(angle * 7.0f + 2.0f * static_cast<float>(seed));
            const float r = std::hypot(u, v);
            // With an edge of 0.33 the dust is opaque up to 0.15 from the centre, half clear at
            // 0.24 and gone at 0.33.
            const float alpha = std::clamp((edge - r) / 0.18f, 0.0f, 1.0f);
            const float speck = 0.85f + 0.15f * std::sin(static_cast<float>(x * 7 + y * 13 + seed));
            texture->SetPixel(x, y, Color(speck, speck, speck, alpha));
        }
    return texture;
}

// The carpet's plane grid: top edge at z = 0, hanging to z = -kHeight (the warps run from the
// top: the wave's start offsets 0, 1.5 and 3 are the three rows).
std::shared_ptr<engine::Mesh> CarpetMesh() {
    // The grid is fine because the warps bend the rug by its vertices; the flat dust patches make
    // do with a single cell.
    auto plane = P::Plane({kWidth, kHeight}, 26, 22);
    auto mesh = engine::Mesh::Instantiate(*plane);
    std::vector<Vector3> vertices = plane->Vertices();
    for (Vector3& v : vertices) v.z -= kHeight * 0.5f;
    mesh->SetVertices(vertices);
    // The vertices have moved by half the height, so the bounds copied from the centred plane no
    // longer fit.
    mesh->RecalculateBounds();
    return mesh;
}

// Shapes the wave's length and the noise's magnitude: a quick rise to full at a quarter of the
// time, then a fall to zero, so neither ends on a jump.
AnimationCurve Bell() {
    AnimationCurve curve;
    curve.AddKey(0.0f, 0.0f);
    curve.AddKey(0.25f, 1.0f);
    curve.AddKey(1.0f, 0.0f);
    return curve;
}

// The tilt's settle: back past rest and forth once before it lies still.
AnimationCurve SwingBack() {
    // On the way from -10 to 0 degrees, 1.3 means +3 at 1 s, 0.85 means -1.5 at 2 s and 1.06 means
    // +0.6 at 3 s, before rest at 4 s.
    AnimationCurve curve;
    curve.AddKey(0.0f, 0.0f);
    curve.AddKey(0.25f, 1.3f);
    curve.AddKey(0.5f, 0.85f);
    curve.AddKey(0.75f, 1.06f);
    curve.AddKey(1.0f, 1.0f);
    return curve;
}

void Garden(ObjectBuilder& level) {
    level.Child("Lawn", [](ObjectBuilder& b) {
        b.At({0.0f, -0.05f, 2.0f}).Apply(stage::Shape(P::Box({24.0f, 0.1f, 16.0f}), Color(0.56f, 0.85f, 0.50f), 0.05f));
    });
    level.Child("Hedge", [](ObjectBuilder& b) {
        b.At({0.0f, 1.0f, 5.0f}).Apply(stage::Shape(P::RoundedBox({20.0f, 2.0f, 1.0f}, 0.4f), Color(0.36f, 0.70f, 0.42f), 0.05f));
    });
    // Steps from -1 straight to 1, giving posts at x = -2.1 and 2.1, clear of the carpet's edges
    // at 1.7.
    for (int side = -1; side <= 1; side += 2)
        level.Child(side < 0 ? "PostLeft" : "PostRight", [side](ObjectBuilder& b) {
            b.At({2.1f * static_cast<float>(side), kBarY * 0.5f, 0.15f})
                .Apply(stage::Shape(P::Cylinder(0.07f, kBarY, 16), Color(0.95f, 0.95f, 0.97f), 0.4f));
        });
    level.Child("Bar", [](ObjectBuilder& b) {
        // The cylinder is turned to lie along x. Its 4.3 is a length that happens to equal kBarY:
        // it reaches 2.15 to each side, just past the posts' centres.
        b.At({0.0f, kBarY, 0.1f}).Euler({0.0f, 0.0f, 90.0f})
            .Apply(stage::Shape(P::Cylinder(0.06f, 4.3f, 16), Color(0.30f, 0.62f, 1.0f), 0.5f));
    });
}

// Builds one spot in two halves, the tap target under the level and the patch under the pivot,
// then adds it to the carpet's _dusts, the list through which it is initialized and faded.
void DustSpot(ObjectBuilder& level, ObjectBuilder& pivot, int row, int column, CarpetGame_CarpetBehaviour& carpet) {
    level.Child("Dust_" + std::to_string(row) + "_" + std::to_string(column), [&](ObjectBuilder& spot) {
        spot.At(SpotAt(row, column));
        // Spots are 1.0 apart across and 0.95 down, so these boxes leave a gap of 0.1 and don't
        // overlap.
        spot.With<engine::BoxCollider>([](engine::BoxCollider& c) { c.SetSize({0.9f, 0.85f, 0.2f}); });
        spot.Get().AddComponent<InputEventHandler>();
        auto& dust = spot.Get().AddComponent<CarpetGame_DustBehaviour>();
        // The row index is cast directly, so DustRow's values have to follow the rows from the top
        // down.
        dust.position = static_cast<DustRow>(row);
        spot.Child("Puff", [&](ObjectBuilder& puff) {
            puff.At({0.0f, 0.0f, -0.05f}).Euler({180.0f, 0.0f, 0.0f});
            auto& system = puff.Get().AddComponent<engine::ParticleSystem>();
            engine::MainModule& main = system.Main();
            main.duration = 0.4f;
            main.loop = false;
            main.playOnAwake = false;
            main.startLifetime = engine::MinMaxCurve(0.5f, 0.9f);
            main.startSpeed = engine::MinMaxCurve(0.6f, 1.6f);
            main.startSize = engine::MinMaxCurve(0.12f, 0.26f);
            main.startColor = engine::MinMaxGradient(Color(0.62f, 0.56f, 0.46f, 0.8f), Color(0.78f, 0.72f, 0.62f, 0.7f));
            main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
            main.maxParticles = 60;
            // No steady emission: each PlayParticle gives one burst of 26. The cap of 60 has room
            // for two bursts at once.
            system.Emission().rateOverTime = 0.0f;
            system.Emission().bursts = {engine::ParticleBurst{0.0f, 26}};
            system.Shape().shapeType = engine::ParticleSystemShapeType::Cone;
            system.Shape().angle = 60.0f;
            system.Shape().radius = 0.25f;
            dust._dustParticle = engine::Ref<engine::GameObject>(puff.Get());
        });
        // The patch hangs with the carpet (it tilts and swings along); the tap target stays put.
        pivot.Child("Patch_" + std::to_string(row) + "_" + std::to_string(column), [&](ObjectBuilder& patch) {
            auto material = std::make_shared<engine::Material>(engine::ShaderKind::Transparent, "DustPatch");
            // This alpha of 0.75 is the full-dust level that SetDustLeft scales down.
            material->SetColor(Color(0.40f, 0.34f, 0.28f, 0.75f));
            // Seeds 0 to 8 give each of the nine patches its own outline.
            material->SetMainTexture(DustTexture(row * 3 + column));
            // SpotAt answers in level space, so the pivot's height is taken off; the extra 0.1
            // brings the patch further out from the rug. Row 0, column 0 becomes (-1, -0.55,
            // -0.16).
            patch.At(SpotAt(row, column) - Vector3(0.0f, kBarY, 0.1f)).Euler({-90.0f, 0.0f, 0.0f})
                .Apply(stage::Shape(P::Plane({0.85f, 0.75f}, 1, 1), material));
            dust._dustPatch = engine::Ref<engine::Renderer>(*patch.Get().GetComponent<engine::MeshRenderer>());
        });
        spot.Child("SopaPose", [&](ObjectBuilder& pose) {
            // Where the beater's own origin stops: below the spot and in front of it, not on it.
            pose.At({0.05f, -0.82f, -0.42f});
            dust.SopaTransform = engine::Ref<engine::Transform>(pose.transform());
        });
        carpet._dusts.emplace_back(dust);
    });
}

std::shared_ptr<engine::AnimatorController> ExitController() {
    auto exit = std::make_shared<engine::AnimationClip>("Carpet_Exit");
    // The path has to match the pivot's name under the animator's root. The curve starts at the
    // pivot's built height, so there is no jump, and its 0.9 s fit within the 1 s that FinishLevel
    // waits.
    exit->SetCurve("RotationParent", engine::AnimatedProperty::LocalPositionY,
                   AnimationCurve::EaseInOut(0.0f, kBarY, 0.9f, kBarY + 7.0f));
    auto controller = std::make_shared<engine::AnimatorController>("CarpetLevel");
    controller->AddTrigger("Exit");
    controller->AddState("Idle");
    controller->AddState("Exit", exit);
    // Reachable from any state but not from itself, so a repeated trigger doesn't restart the
    // exit.
    controller->AddAnyStateTransition("Exit").When("Exit").ToSelf(false);
    return controller;
}

std::vector<Layout> Layouts() {
    // More hits mean smaller brightening steps: 0.07, 0.056 and about 0.047.
    return {{"Ea", 8, Pattern::Stripes}, {"Eb", 10, Pattern::Diamonds}, {"Ec", 12, Pattern::Medallion}};
}

engine::Prefab MakeLevelPrefab(const Layout& layout, engine::Ref<engine::Text> label, engine::Ref<engine::Animator> pop) {
    // Captured by value because the builder can run after this function has returned, when the
    // caller's layout list no longer exists.
    return engine::Prefab(std::string("Level_") + layout.name, [layout, label, pop](engine::GameObject& root) {
        ObjectBuilder level(root);
        auto& gameplay = root.AddComponent<CarpetGame_Gameplay>();
        Garden(level);
        // Filled in by the "Carpet" builder below; the spot loop dereferences it, so the spots
        // have to be built after the carpet.
        CarpetGame_CarpetBehaviour* carpet = nullptr;
        level.Child("RotationParent", [&](ObjectBuilder& parent) {
            // With the pivot at the bar, a tilt swings the carpet about its top edge.
            parent.At({0.0f, kBarY, 0.0f});
            auto& shake = parent.Get().AddComponent<CarpetGame_ShakeBehaviour>();
            shake._rotationParent = engine::Ref<engine::Transform>(parent.transform());
            shake._rotationCurve = SwingBack();
            gameplay._carpetShake = engine::Ref<CarpetGame_ShakeBehaviour>(shake);
            parent.Child("Carpet", [&](ObjectBuilder& mesh) {
                // Stands the flat mesh up, turning its local -z into down, so the edge at z = 0
                // lies at the bar.
                mesh.Euler({-90.0f, 0.0f, 0.0f});
                auto material = stage::Lit(Color::white, 0.05f);
                material->SetMainTexture(RugTexture(layout.pattern));
                mesh.Apply(stage::Shape(CarpetMesh(), material));
                carpet = &mesh.Get().AddComponent<CarpetGame_CarpetBehaviour>();
                carpet->_hitCount = layout.hits;
                carpet->_mesh = engine::Ref<engine::Renderer>(*mesh.Get().GetComponent<engine::MeshRenderer>());
                carpet->_text = label;
                carpet->_textAnim = pop;
                gameplay._carpet = engine::Ref<CarpetGame_CarpetBehaviour>(*carpet);

                auto& waveWarp = mesh.Get().AddComponent<engine::WaveWarper>();
                // In the mesh's own space: the wave travels down from the bar and pushes the cloth
                // along its normal.
                waveWarp.SetDirection({0.0f, 0.0f, -1.0f});
                waveWarp.SetAxis(Vector3::up);
                auto& wave = mesh.Get().AddComponent<WaveBehaviour>();
                wave._wave = engine::Ref<engine::WaveWarper>(waveWarp);
                wave._shakeDuration = 0.9f;
                wave._maxLengthValue = 1.4f;
                wave._lengthCurve = Bell();
                wave._maxSpeedValue = 5.0f;
                wave._speedCurve = AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
                shake._wave = engine::Ref<WaveBehaviour>(wave);

                auto& noiseWarp = mesh.Get().AddComponent<engine::NoiseWarper>();
                noiseWarp.SetFrequencyScalar(0.0f);
                auto& noise = mesh.Get().AddComponent<NoiseBehaviour>();
                noise._noise = engine::Ref<engine::NoiseWarper>(noiseWarp);
                noise._shakeDuration = 0.6f;
                noise._maxMagnitudeValue = 0.05f;
                noise._MagnitudeCurve = Bell();
                noise._maxFreqValue = 1.6f;
                noise._freqCurve = AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
                noise._maxOffsetValue = 2.0f;
                noise._offsetCurve = AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
                shake._noise = engine::Ref<NoiseBehaviour>(noise);
            });
            for (int row = 0; row < 3; ++row)
                for (int column = 0; column < 3; ++column) DustSpot(level, parent, row, column, *carpet);
        });
        auto& animator = root.AddComponent<engine::Animator>();
        animator.SetController(ExitController());
        gameplay._carpetAnimator = engine::Ref<engine::Animator>(animator);
        // Left inactive; the manager switches the instance on once it has stored it as the current
        // gameplay.
        root.SetActive(false);
    });
}

}  // namespace

// All templates get the same label and animator, so one counter serves whichever level is running.
std::vector<engine::Prefab> MakeLevelPrefabs(engine::Ref<engine::Text> label, engine::Ref<engine::Animator> labelAnimator) {
    std::vector<engine::Prefab> prefabs;
    for (const Layout& layout : Layouts()) prefabs.push_back(MakeLevelPrefab(layout, label, labelAnimator));
    return prefabs;
}

}  // namespace game::carpetgame
