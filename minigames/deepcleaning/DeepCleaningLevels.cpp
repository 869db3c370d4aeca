/*
 * Builds the deep-cleaning levels in code, one prefab for each entry of a table of looks. Each
 * prefab's builder creates the room, the seat with its paintable fabric, the stain targets, the
 * tools and the canvas, and fills the level's Levels record on the way. The record is also how the
 * steps reach each other: the canvas step reads the tool controllers from it to connect their
 * inputs, so the tools have to be built earlier. Stain positions and fabric dimensions are shared
 * by the painted texture, the colliders and the tool layouts, which keeps picture and play area
 * aligned.
 */
#include "minigames/deepcleaning/DeepCleaningLevels.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/paint/Paintable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Primitives.h"
#include "minigames/deepcleaning/DeepCleaningLevel.h"
#include "minigames/deepcleaning/DeepCleaningTools.h"
#include "minigames/deepcleaning/FoamSuds.h"
#include "minigames/deepcleaning/VacuumController.h"
#include "minigames/shared/hose/HoseInputManager.h"
#include "minigames/shared/scene/DirtTexture.h"
#include "minigames/shared/scene/MiniGameCanvas.h"
#include "minigames/shared/scene/SparkleBurst.h"
#include "minigames/shared/scene/StageKit.h"
#include "minigames/shared/vacuum/VacuumInputManager.h"

namespace game::deepcleaning {

using engine::Color;
using engine::ObjectBuilder;
using engine::Vector2;
using engine::Vector3;
namespace P = engine::Primitives;

namespace {

// The colours, grime settings and stain spots of one level. AddStains paints at the spots and
// BuildStains puts colliders there, so moving a spot moves both.
struct SeatLook {
    const char* name;
    Color fabric, frame, piping, wall, floor, rug;
    Color dirtDark, dirtLight, stain;
    float coverage;
    std::uint32_t seed;
    std::array<Vector2, kStainCount> stains;  // world (x, z) on the fabric
};

// The position in this table is the level index, and FabricColors and MakeDeepCleaningLevels both
// follow its order. The prefab builders keep references to the entries, so the table has to live
// as long as they do.
const std::array<SeatLook, kLevelCount> kLooks{{
    {"Aa",
     {0.55f, 0.74f, 0.98f},
     {0.42f, 0.60f, 0.88f},
     {0.98f, 0.98f, 1.0f},
     {0.74f, 0.92f, 0.84f},
     {0.86f, 0.68f, 0.50f},
     {0.98f, 0.96f, 0.90f},
     {0.38f, 0.29f, 0.19f},
     {0.55f, 0.46f, 0.32f},
     {0.22f, 0.15f, 0.09f},
     0.86f,
     71,
     {{{-1.1f, 0.7f}, {0.3f, 0.55f}, {1.2f, 1.0f}, {-0.5f, 1.6f}, {0.7f, 2.1f}, {-1.2f, 2.45f}}}},
    {"Ab",
     {0.98f, 0.56f, 0.50f},
     {0.86f, 0.42f, 0.38f},
     {1.0f, 0.94f, 0.86f},
     {1.0f, 0.92f, 0.62f},
     {0.80f, 0.62f, 0.46f},
     {0.92f, 0.96f, 1.0f},
     {0.40f, 0.40f, 0.42f},
     {0.58f, 0.57f, 0.56f},
     {0.20f, 0.20f, 0.22f},
     0.9f,
     72,
     {{{1.1f, 0.6f}, {-0.4f, 0.8f}, {-1.3f, 1.5f}, {0.4f, 1.5f}, {1.2f, 2.3f}, {-0.6f, 2.4f}}}},
    {"Ac",
     {0.46f, 0.86f, 0.72f},
     {0.30f, 0.70f, 0.58f},
     {0.98f, 0.98f, 0.96f},
     {0.84f, 0.80f, 0.98f},
     {0.88f, 0.74f, 0.58f},
     {1.0f, 0.90f, 0.86f},
     {0.38f, 0.40f, 0.22f},
     {0.56f, 0.57f, 0.36f},
     {0.22f, 0.24f, 0.10f},
     0.88f,
     73,
     {{{0.0f, 0.5f}, {-1.2f, 1.0f}, {1.2f, 1.1f}, {0.0f, 1.6f}, {-0.9f, 2.35f}, {0.9f, 2.4f}}}},
}};

// Used both for the painted stain and for its collider; changing it resizes the two together.
constexpr float kStainRadius = 0.3f;  // world

// Grows without bound as the angle nears 0, so the aim pitch must not be level.
float Cot(float degrees) {
    return 1.0f / std::tan(degrees * engine::Mathf::Deg2Rad);
}

// The texture uv of a world (x, z) on the fabric (the plane's uv (0, 0) lies at its -x -z corner).
Vector2 FabricUv(const Vector2& at) {
    // The fabric is centred on x = 0 and z = kFabricCentreZ, and that point maps to (0.5, 0.5).
    // The y of the argument holds a world z.
    return {(at.x + kFabricWidth * 0.5f) / kFabricWidth,
            (at.y - (kFabricCentreZ - kFabricDepth * 0.5f)) / kFabricDepth};
}

// Darker stains with wavy edges at the hose's target areas, over the grime (the clean reference
// stays as it is, so a stain is dirt like the rest).
void AddStains(engine::Texture2D& texture, const SeatLook& look) {
    const int w = texture.Width(), h = texture.Height();
    for (std::size_t s = 0; s < look.stains.size(); ++s) {
        const Vector2 uv = FabricUv(look.stains[s]);
        const float cx = uv.x * static_cast<float>(w), cy = uv.y * static_cast<float>(h);
        // Separate radii in pixels for the two axes keep the stain round in the world even where
        // the fabric's width and depth differ.
        const float rx = kStainRadius / kFabricWidth * static_cast<float>(w);
        const float ry = kStainRadius / kFabricDepth * static_cast<float>(h);
        // Shifts the waves from stain to stain while giving the same outline on every run: with
        // seed 71 the first two phases are 71 and 72.7.
        const float phase = static_cast<float>(s) * 1.7f + static_cast<float>(look.seed);
        // The wavy edge reaches at most 1 + 0.16 + 0.09 = 1.25 radii, so a box of 1.4 radii never
        // cuts it off.
        for (int y = static_cast<int>(cy - ry * 1.4f); y <= static_cast<int>(cy + ry * 1.4f); ++y)
            for (int x = static_cast<int>(cx - rx * 1.4f); x <= static_cast<int>(cx + rx * 1.4f); ++x) {
                // A stain near the border may have a box that runs past the texture.
                if (x < 0 || y < 0 || x >= w || y >= h) continue;
                // Measures from the pixel's centre in units of the radius, so a length of 1 is the
                // nominal edge.
                const float dx = (static_cast<float>(x) + 0.5f - cx) / rx,
                            dy = (static_cast<float>(y) + 0.5f - cy) / ry;
                const float angle = std::atan2(dy, dx);
                const float edge =
                    1.0f + 0.16f * std::sin(3.0f * angle + phase) + 0.09f * std::sin(5.0f * angle - phase);
                // Fades over the outer quarter radius. Where the edge is 1, a distance of 0.75 or
                // less gives full weight, 0.9 gives 0.4, and 1 gives 0.
                const float weight = engine::Mathf::Clamp01((edge - std::sqrt(dx * dx + dy * dy)) / 0.25f);
                if (weight <= 0.0f) continue;
                // Even at full weight, 15 percent of the grime shows through, so its pattern is
                // not lost under the stain.
                texture.SetPixel(x, y, Color::Lerp(texture.GetPixel(x, y), look.stain, 0.85f * weight));
            }
    }
    // One call after all the stains covers every pixel written above.
    texture.MarkAllDirty();
}

void BuildRoom(ObjectBuilder& level, const SeatLook& look) {
    level.Child("Room", [&](ObjectBuilder& room) {
        stage::Piece(room, "Wall", {0.0f, 1.0f, 4.9f}, P::RoundedBox({18.0f, 14.0f, 0.3f}, 0.1f), look.wall,
                     0.1f);
        room.Child("Floor", [&](ObjectBuilder& b) {
            b.At({0.0f, -3.5f, 1.0f}).Apply(stage::Shape(P::Plane({18.0f, 16.0f}, 1, 1), look.floor, 0.2f));
        });
        // Half the thickness of 0.03 above the floor's -3.5, so the rug's underside rests on the
        // floor.
        stage::Piece(room, "Rug", {0.0f, -3.485f, 1.2f}, P::RoundedBox({7.0f, 0.03f, 5.6f}, 0.015f), look.rug,
                     0.05f);
    });
}

// The chair around the fabric: base, legs, arms, back and the cushion under the panel.
void BuildSeat(ObjectBuilder& seat, const SeatLook& look) {
    const float top = kFabricTop, z = kFabricCentreZ;
    stage::Piece(seat, "Base", {0.0f, -3.1f, z + 0.1f}, P::RoundedBox({4.9f, 0.5f, 3.9f}, 0.16f), look.frame,
                 0.1f);
    // Centred at -3.41 with a height of 0.18, the legs run from the floor at -3.5 to -3.32,
    // slightly into the base, whose underside is at -3.35.
    for (const float x : {-2.2f, 2.2f})
        for (const float dz : {-1.6f, 1.8f})
            stage::Piece(seat, "Leg", {x, -3.41f, z + dz}, P::Cylinder(0.09f, 0.18f, 14),
                         Color(0.45f, 0.30f, 0.20f), 0.4f);
    // The centre is half the cushion's height below top, which puts its upper face exactly at
    // kFabricTop.
    stage::Piece(seat, "Cushion", {0.0f, top - 0.16f, z}, P::RoundedBox({3.9f, 0.32f, 3.3f}, 0.14f),
                 look.frame, 0.08f);
    for (const float x : {-2.25f, 2.25f})
        stage::Piece(seat, "Arm", {x, top + 0.1f, z + 0.1f}, P::RoundedBox({0.6f, 1.1f, 3.9f}, 0.26f),
                     look.frame, 0.08f);
    seat.Child("Back", [&](ObjectBuilder& b) {
        b.At({0.0f, top + 0.95f, z + 2.05f})
            .Euler({8.0f, 0.0f, 0.0f})
            .Apply(stage::Shape(P::RoundedBox({5.1f, 2.3f, 0.7f}, 0.3f), look.frame, 0.08f));
    });
    // The same tilt of 8 degrees as the back keeps the two parallel.
    seat.Child("BackCushion", [&](ObjectBuilder& b) {
        b.At({0.0f, top + 0.85f, z + 1.65f})
            .Euler({8.0f, 0.0f, 0.0f})
            .Apply(stage::Shape(P::RoundedBox({3.8f, 1.6f, 0.45f}, 0.2f), look.fabric, 0.06f));
    });
    // The roll of 90 degrees lays the capsule along x, just in front of the fabric's near edge.
    seat.Child("Piping", [&](ObjectBuilder& b) {
        b.At({0.0f, top - 0.02f, z - kFabricDepth * 0.5f - 0.12f})
            .Euler({0.0f, 0.0f, 90.0f})
            .Apply(stage::Shape(P::Capsule(0.045f, 3.9f, 12, 3), look.piping, 0.2f));
    });
}

// Makes a dirty and a clean texture of the same fabric. The dirty one is on show at first; the
// clean one serves both as the paintable's reference and as the texture of CleanedMaterial, so the
// finished look matches what cleaning is measured against.
void BuildFabric(ObjectBuilder& seat, const SeatLook& look, Levels& record) {
    stage::DirtLook dirt;
    dirt.width = kFabricTextureSize;
    dirt.height = kFabricTextureSize;
    dirt.clean = look.fabric;
    dirt.dirtDark = look.dirtDark;
    dirt.dirtLight = look.dirtLight;
    dirt.coverage = look.coverage;
    dirt.featureTexels = 18.0f;
    dirt.seed = look.seed;
    dirt.name = std::string("SeatDirt_") + look.name;
    const stage::DirtTextures textures = stage::MakeDirtTextures(dirt);
    AddStains(*textures.dirty, look);
    seat.Child(kFabricName, [&](ObjectBuilder& b) {
        // The panel lies 0.004 above the cushion's upper face, since two surfaces at the same
        // height would flicker.
        b.At({0.0f, kFabricTop + 0.004f, kFabricCentreZ});
        // White leaves the texture's own colours untinted.
        auto material = stage::Lit(Color(1.0f, 1.0f, 1.0f), 0.06f);
        material->SetMainTexture(textures.dirty);
        b.Apply(stage::Shape(P::Plane({kFabricWidth, kFabricDepth}, 1, 1), material));
        auto& paintable = b.Get().AddComponent<engine::Paintable>();
        paintable.SetReference(textures.clean);
        auto cleaned = stage::Lit(Color(1.0f, 1.0f, 1.0f), 0.1f);
        cleaned->SetMainTexture(textures.clean);
        record.PaintableTexture = engine::Ref<engine::Paintable>(paintable);
        // Relies on the Apply above having given the object its renderer.
        record.PaintableMeshRenderer =
            engine::Ref<engine::MeshRenderer>(*b.Get().GetComponent<engine::MeshRenderer>());
        record.CleanedMaterial = cleaned;
    });
}

// The foam a sprayed stain gets: a low heap of suds.
void BuildFoam(ObjectBuilder& f) {
    const Color suds{0.98f, 0.98f, 1.0f};
    const std::array<Vector3, 5> puffs{{{0.0f, 0.05f, 0.0f},
                                        {0.16f, 0.03f, 0.08f},
                                        {-0.15f, 0.03f, 0.1f},
                                        {0.06f, 0.03f, -0.16f},
                                        {-0.1f, 0.02f, -0.12f}}};
    for (std::size_t i = 0; i < puffs.size(); ++i) {
        // The first puff, in the middle, is the large one; the four around it are smaller.
        const float size = i == 0 ? 0.2f : 0.13f;
        f.Child("Puff", [&](ObjectBuilder& p) {
            p.At(puffs[i])
                .Scale({1.0f, 0.55f, 1.0f})
                .Apply(stage::Shape(P::Sphere(size, 14, 10), suds, 0.5f));
        });
    }
    f.Get().AddComponent<FoamSuds>();
}

// Creates one target for each spot, numbered in the order of look.stains. Each carries its own
// foam, hidden at first.
void BuildStains(ObjectBuilder& level, const SeatLook& look) {
    level.Child(kStainsName, [&](ObjectBuilder& stains) {
        for (std::size_t s = 0; s < look.stains.size(); ++s) {
            stains.Child("Stain_" + std::to_string(s), [&](ObjectBuilder& b) {
                b.At({look.stains[s].x, kFabricTop, look.stains[s].y});
                b.Get().SetLayer(HoseController::kTargetLayer);
                b.With<engine::BoxCollider>([](engine::BoxCollider& c) {
                    // A square of side 0.6 that encloses the nominal circle of radius 0.3 painted
                    // on the fabric.
                    c.SetSize({kStainRadius * 2.0f, 0.3f, kStainRadius * 2.0f});
                });
                b.Child("Foam", [](ObjectBuilder& f) {
                    BuildFoam(f);
                    f.Active(false);
                });
            });
        }
    });
}

stage::CameraPose SeatCamera(const SeatLook& look) {
    // Back from the fabric's centre along the aim, so the view and the spray run alike.
    constexpr float kDistance = 11.5f;
    // The aim points along (0, -s, c), so stepping back by kDistance adds s to the height and
    // takes c from z, each times 11.5.
    const float s = std::sin(kAimPitch * engine::Mathf::Deg2Rad),
                c = std::cos(kAimPitch * engine::Mathf::Deg2Rad);
    stage::CameraPose pose;
    pose.position = {0.0f, kFabricTop + kDistance * s, kFabricCentreZ - kDistance * c};
    // Raising the camera and, below, lessening the pitch by 4 degrees both move the fabric's
    // centre below the middle of the picture.
    pose.position.y += 0.6f;
    pose.euler = {kAimPitch - 4.0f, 0.0f, 0.0f};
    pose.fieldOfView = 48.0f;
    pose.background = look.wall;
    return pose;
}

HoseLayout Hose() {
    HoseLayout layout;
    // The nozzle's z follows from the pitch: a jet dropping from height 0 to the fabric travels
    // forward by the drop times the cotangent. At 45 degrees and a top of -2, for instance, that
    // is 2, so the nozzle sits 2 in front of the centre.
    layout.pitch = kAimPitch;
    // At height 0 the aim lands on the fabric's centre.
    layout.nozzleZ = kFabricCentreZ + kFabricTop * Cot(kAimPitch);
    layout.maxX = 1.55f;
    layout.maxZ = 1.7f;
    // maxZ enters here as a height. Dividing the drop to the fabric by the sine gives the length
    // along the slanted aim, so the jet reaches from the highest position too; a drop of 3 at 30
    // degrees would need 6.
    layout.jetLength = (layout.maxZ - kFabricTop) / std::sin(kAimPitch * engine::Mathf::Deg2Rad);
    return layout;
}

VacuumLayout Vacuum(int level) {
    VacuumLayout layout;
    layout.start = {0.9f, kFabricTop + 0.02f, kFabricCentreZ - 1.0f};
    layout.paintHeight = kFabricTop;
    layout.brushRadius = 0.42f;
    layout.xMin = -1.55f;
    layout.xMax = 1.55f;
    // The limits stay 0.25 inside the fabric's ends. With a brush radius of 0.42 the brush still
    // reaches 0.17 past them, so the edge strips can be cleaned.
    layout.zMin = kFabricCentreZ - kFabricDepth * 0.5f + 0.25f;
    layout.zMax = kFabricCentreZ + kFabricDepth * 0.5f - 0.25f;
    // This is the level's index in kLooks, the same order that FabricColors returns.
    layout.colorEntry = level;
    return layout;
}

// Gives each tool its own input surface and connects it to the controller already in the record. A
// controller missing at this point is skipped and gets no input from here.
void BuildCanvas(ObjectBuilder& level, Levels& record) {
    engine::Canvas& canvas = stage::AddCanvas(level, kCanvasName);
    record.Canvas = engine::Ref<engine::Canvas>(canvas);
    engine::GameObject& hoseSurface = stage::AddInputSurface(canvas, kHoseInputName);
    HoseInputManager& hoseInput = hoseSurface.AddComponent<HoseInputManager>();
    engine::GameObject& vacuumSurface = stage::AddInputSurface(canvas, kVacuumInputName);
    VacuumInputManager& vacuumInput = vacuumSurface.AddComponent<VacuumInputManager>();
    // Only the hose's surface starts active, so the two do not compete for the same touches.
    vacuumSurface.SetActive(false);
    record._hoseInput = engine::Ref<engine::GameObject>(hoseSurface);
    record._vacuumInput = engine::Ref<engine::GameObject>(vacuumSurface);
    if (HoseController* hose = record._hoseController.Get()) hose->SetHoseInputManager(hoseInput);
    if (VacuumController* vacuum = record._vacuumController.Get())
        vacuum->SetInputManager(engine::Ref<RelayInput>(vacuumInput));
}

// The index must lie between 0 and kLevelCount - 1; it is not checked here. The builder outlives
// this call, which is why it captures a reference into the static table and a copy of the index.
engine::Prefab LevelPrefab(int index) {
    const SeatLook& look = kLooks[static_cast<std::size_t>(index)];
    return engine::Prefab(
        std::string("DeepCleaningLevel_") + look.name, [&look, index](engine::GameObject& rootObject) {
            ObjectBuilder level(rootObject);
            // A reference into the component, so what the steps below store lands directly in the
            // level.
            Levels& record = rootObject.AddComponent<DeepCleaningLevel>().Record;
            record.Camera =
                engine::Ref<engine::Camera>(stage::AddCamera(level, "SeatCamera", SeatCamera(look)));
            BuildRoom(level, look);
            level.Child("Seat", [&](ObjectBuilder& seat) {
                BuildSeat(seat, look);
                BuildFabric(seat, look, record);
            });
            BuildStains(level, look);
            record._hoseController = engine::Ref<HoseController>(BuildHose(level, Hose()));
            record._vacuumController = engine::Ref<VacuumController>(BuildVacuum(level, Vacuum(index)));
            // Has to follow the hose and the vacuum, whose controllers it looks up in the record.
            BuildCanvas(level, record);
            level.Child("FinishParticle", [&](ObjectBuilder& b) {
                stage::SparkleBurst(b, {0.0f, kFabricTop + 0.5f, kFabricCentreZ}, 0.7f);
                record.FinishParticle = engine::Ref<engine::GameObject>(b.Get());
            });
        });
}

}  // namespace

// Entry i is the fabric colour of level i.
std::vector<Color> FabricColors() {
    std::vector<Color> colors;
    for (const SeatLook& look : kLooks) colors.push_back(look.fabric);
    return colors;
}

std::vector<engine::Prefab> MakeDeepCleaningLevels() {
    std::vector<engine::Prefab> levels;
    for (int i = 0; i < kLevelCount; ++i) levels.push_back(LevelPrefab(i));
    return levels;
}

}  // namespace game::deepcleaning
