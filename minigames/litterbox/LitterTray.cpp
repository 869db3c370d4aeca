/*
 * Builds the litter box and its clumps from the dimensions in LitterBoxScene.h. The sand, walls
 * and drawer are separate pieces whose colliders meet at shared edges: the sand's block ends where
 * the drawer begins, and its far face closes the drawer's near side. The only way out of the sand
 * area is therefore over the far edge, into the trigger volume that counts. BuildLitterTray
 * returns the counting component for the manager, and BuildClumps adds each clump to the manager's
 * list, whose size is the total the count must reach.
 */
#include "minigames/litterbox/LitterTray.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Primitives.h"
#include "minigames/litterbox/LitterBoxMinigameManager.h"
#include "minigames/litterbox/LitterBoxScene.h"
#include "minigames/litterbox/LitterSandBox.h"
#include "minigames/litterbox/SandVibrator.h"
#include "minigames/shared/scene/DirtTexture.h"
#include "minigames/shared/scene/StageKit.h"

namespace game::litterbox {

using engine::Color;
using engine::ObjectBuilder;
using engine::Vector3;
namespace P = engine::Primitives;

namespace {

const Color kPlastic{0.45f, 0.72f, 0.96f};
const Color kLining{0.22f, 0.24f, 0.28f};
const Color kLip{0.36f, 0.86f, 0.70f};
constexpr float kBankDegrees = 40.0f;
constexpr float kBankReach = 0.04f;      // how far a bank's slab runs on into the wall
// Measured across the wall, a bank's slab ends 0.04 * cos(40) + 0.1 * sin(40) = 0.03 + 0.064 =
// 0.095 beyond the inner face, which is less than the wall's 0.12. A thicker slab or a longer
// reach could show on the outside.
constexpr float kBankThickness = 0.1f;  // thin enough to stay inside the wall
constexpr float kWallTop = 0.3f;
constexpr float kWallThickness = 0.12f;
constexpr float kBase = -0.55f;  // the tray's underside

engine::PhysicMaterial Surface(float friction) {
    engine::PhysicMaterial m;
    m.friction = friction;
    m.bounciness = 0.0f;
    return m;
}

// Adds a collider but no Rigidbody, so the box stays put and clumps come to rest against it. The
// centre is an offset in the object's own space and lets the collider differ from the visible
// shape.
void StaticBox(ObjectBuilder& b, const Vector3& size, float friction, const Vector3& centre = Vector3::zero) {
    b.With<engine::BoxCollider>([&](engine::BoxCollider& c) {
        c.SetCenter(centre);
        c.SetSize(size);
        c.SetMaterial(Surface(friction));
    });
}

// The dirt generator supplies the grain: its dirty map, in three close sand tones, becomes the
// main texture. The material's own colour is white so that it does not tint the map. BuildSand
// shares this one material between the flat sand and the banks.
std::shared_ptr<engine::Material> SandMaterial() {
    stage::DirtLook grain;
    grain.width = 256;
    grain.height = 256;
    grain.clean = {0.93f, 0.84f, 0.66f};
    grain.dirtDark = {0.84f, 0.73f, 0.54f};
    grain.dirtLight = {0.98f, 0.92f, 0.78f};
    grain.coverage = 0.5f;
    grain.featureTexels = 3.0f;
    grain.seed = 31;
    grain.name = "Sand";
    auto material = stage::Lit(Color(1.0f, 1.0f, 1.0f), 0.05f);
    material->SetMainTexture(stage::MakeDirtTextures(grain).dirty);
    return material;
}

void BuildSand(ObjectBuilder& tray) {
    const auto sand = SandMaterial();
    tray.Child("Sand", [&](ObjectBuilder& b) {
        const float depth = kSlotEdge - kTrayNear;
        b.At({0.0f, 0.0f, (kSlotEdge + kTrayNear) * 0.5f})
            .Apply(stage::Shape(P::Plane({kTrayHalfWidth * 2.0f, depth}, 1, 1), sand));
        // The collider is larger than the visible plane so that it runs on under the walls and
        // leaves no gap at their feet. Along z it is 1.9 + 0.2 = 2.1 long and shifted by -0.1, so
        // it spans -0.85 to 1.25: the extra length all lies at the near end, and the far edge
        // stays exactly at kSlotEdge. Shifted down by half its height, its top is at y 0.
        StaticBox(b, {kTrayHalfWidth * 2.0f + 0.4f, 0.5f, depth + 0.2f}, 0.5f, {0.0f, -0.25f, -0.1f});
    });
    // Each bank is a slab hung below its top face, tilted about the wall's direction so that the
    // face rises from the flat sand's edge (its foot) to the wall.
    const float rise = kBankWidth * std::tan(kBankDegrees * engine::Mathf::Deg2Rad);
    // With a width of 0.2 at 40 degrees, the rise is 0.168 and the sloping face is 0.261 long. The
    // slab needs this length, not the width, to reach from foot to wall.
    const float slope = std::sqrt(kBankWidth * kBankWidth + rise * rise);
    const float along = kSlotEdge - kTrayNear;
    const float sideFoot = kTrayHalfWidth - kBankWidth;
    for (int side : {-1, 1}) {
        tray.Child(side < 0 ? "Bank_Left" : "Bank_Right", [&](ObjectBuilder& b) {
            // The slope's middle; the slab hangs below its top face.
            b.At({side * (sideFoot + kBankWidth * 0.5f), rise * 0.5f, (kSlotEdge + kTrayNear) * 0.5f})
                .Euler({0.0f, 0.0f, side * kBankDegrees});
            // The slab is longer than the face by kBankReach, and its centre is moved half of that
            // towards the wall. The foot thus stays on the flat sand's edge and the whole 0.04
            // goes into the wall.
            const Vector3 size{slope + kBankReach, kBankThickness, along};
            b.Child("Slab", [&](ObjectBuilder& s) {
                s.At({side * kBankReach * 0.5f, -kBankThickness * 0.5f, 0.0f}).Apply(stage::Shape(P::Box(size), sand));
                StaticBox(s, size, 0.5f);
            });
        });
    }
    // The same slab turned to run along x. A positive pitch lowers the far end, so the face climbs
    // towards the near wall, and the extra reach is shifted to -z. It spans the full width and so
    // meets the side banks in the corners.
    tray.Child("Bank_Near", [&](ObjectBuilder& b) {
        b.At({0.0f, rise * 0.5f, kTrayNear + kBankWidth * 0.5f}).Euler({kBankDegrees, 0.0f, 0.0f});
        const Vector3 size{kTrayHalfWidth * 2.0f, kBankThickness, slope + kBankReach};
        b.Child("Slab", [&](ObjectBuilder& s) {
            s.At({0.0f, -kBankThickness * 0.5f, -kBankReach * 0.5f}).Apply(stage::Shape(P::Box(size), sand));
            StaticBox(s, size, 0.5f);
        });
    });
    tray.Child("Lip", [](ObjectBuilder& b) {
        // Raised by 0.003 so that the stripe does not flicker against the sand's plane. It covers
        // z 1.19 to 1.25 and ends at the feet of the side banks; having no collider, it cannot
        // catch a clump.
        b.At({0.0f, 0.003f, kSlotEdge - 0.03f})
            .Apply(stage::Shape(P::Plane({(kTrayHalfWidth - kBankWidth) * 2.0f, 0.06f}, 1, 1), kLip, 0.3f));
    });
}

void BuildWalls(ObjectBuilder& tray) {
    tray.Child("Walls", [](ObjectBuilder& walls) {
        const float height = kWallTop - kBase;
        const float midY = (kWallTop + kBase) * 0.5f;
        // The side walls run the full outer depth, 2.3 + 2 * 0.12 = 2.54, and the near and far
        // walls fit between them, which closes the corners.
        const float outerDepth = kTrayFar - kTrayNear + 2.0f * kWallThickness;
        const float midZ = (kTrayFar + kTrayNear) * 0.5f;
        const auto wall = [&](const std::string& name, const Vector3& at, const Vector3& size) {
            walls.Child(name, [&](ObjectBuilder& b) {
                b.At(at).Apply(stage::Shape(P::RoundedBox(size, 0.04f), kPlastic, 0.45f));
                StaticBox(b, size, 0.3f);
            });
        };
        for (int side : {-1, 1})
            wall(side < 0 ? "Left" : "Right", {side * (kTrayHalfWidth + kWallThickness * 0.5f), midY, midZ},
                 {kWallThickness, height, outerDepth});
        wall("Near", {0.0f, midY, kTrayNear - kWallThickness * 0.5f}, {kTrayHalfWidth * 2.0f, height, kWallThickness});
        wall("Far", {0.0f, midY, kTrayFar + kWallThickness * 0.5f}, {kTrayHalfWidth * 2.0f, height, kWallThickness});
        // Invisible walls above the rim: a clump squeezed up by the scoop falls back into the box.
        const auto fence = [&](const std::string& name, const Vector3& at, const Vector3& size) {
            walls.Child(name, [&](ObjectBuilder& b) {
                b.At(at);
                StaticBox(b, size, 0.3f);
            });
        };
        // Half of the fence's height of 1.5 is added to the rim, so it stands from y 0.3 to 1.8
        // without a gap above the wall. Its inner faces line up with the walls' inner faces,
        // leaving no ledge for a clump.
        const float fenceY = kWallTop + 0.75f;
        for (int side : {-1, 1})
            fence(side < 0 ? "FenceLeft" : "FenceRight", {side * (kTrayHalfWidth + 0.1f), fenceY, midZ},
                  {0.2f, 1.5f, outerDepth});
        fence("FenceNear", {0.0f, fenceY, kTrayNear - 0.1f}, {kTrayHalfWidth * 2.0f, 1.5f, 0.2f});
        fence("FenceFar", {0.0f, fenceY, kTrayFar + 0.1f}, {kTrayHalfWidth * 2.0f, 1.5f, 0.2f});
    });
}

LitterSandBox& BuildDrawer(ObjectBuilder& tray) {
    LitterSandBox* box = nullptr;
    tray.Child("Drawer", [&](ObjectBuilder& drawer) {
        const float depth = kTrayFar - kSlotEdge;
        const float midZ = (kTrayFar + kSlotEdge) * 0.5f;
        drawer.Child("Floor", [&](ObjectBuilder& b) {
            b.At({0.0f, kDrawerFloor - 0.05f, midZ})
                .Apply(stage::Shape(P::Box({kTrayHalfWidth * 2.0f, 0.1f, depth}), kLining, 0.1f));
            StaticBox(b, {kTrayHalfWidth * 2.0f, 0.1f, depth}, 0.5f);
        });
        // The lining: dark faces inside the opening, so it reads as a hole.
        const float liningHeight = -kDrawerFloor;
        const float liningY = kDrawerFloor * 0.5f;
        stage::Piece(drawer, "LiningFar", {0.0f, liningY, kTrayFar - 0.005f},
                     P::Box({kTrayHalfWidth * 2.0f, liningHeight, 0.01f}), kLining, 0.1f);
        stage::Piece(drawer, "LiningNear", {0.0f, liningY, kSlotEdge + 0.005f},
                     P::Box({kTrayHalfWidth * 2.0f, liningHeight, 0.01f}), kLining, 0.1f);
        for (int side : {-1, 1})
            stage::Piece(drawer, side < 0 ? "LiningLeft" : "LiningRight",
                         {side * (kTrayHalfWidth - 0.005f), liningY, midZ}, P::Box({0.01f, liningHeight, depth}),
                         kLining, 0.1f);
        drawer.Child("Catch", [&](ObjectBuilder& b) {
            // The volume spans y -0.45 to -0.05, from the drawer's floor to just below the sand's
            // top. A clump lying on the sand or only sliding along the edge is not counted; it has
            // to drop at least 0.05 into the opening.
            b.At({0.0f, (kDrawerFloor - 0.05f) * 0.5f, midZ});
            b.With<engine::BoxCollider>([&](engine::BoxCollider& c) {
                c.SetIsTrigger(true);
                c.SetSize({kTrayHalfWidth * 2.0f, -kDrawerFloor - 0.05f, depth});
            });
            auto& vibrator = b.Get().AddComponent<SandVibrator>();
            vibrator.AHAPFile = kSandAhap;
            // The counter goes on the object that has the trigger collider, since that is where
            // OnTriggerEnter is delivered.
            box = &b.Get().AddComponent<LitterSandBox>();
            box->Vibrator = engine::Ref<SandVibrator>(vibrator);
        });
    });
    return *box;
}

// Where the clumps lie (x, z), all on the flat sand and clear of the scoop's start.
constexpr std::array<std::array<float, 2>, kClumpCount> kClumpSpots{{
    {-0.55f, -0.15f},
    {0.45f, -0.10f},
    {-0.45f, 0.40f},
    {0.10f, 0.50f},
    {0.55f, 0.45f},
    {-0.20f, 0.82f},
    {0.35f, 0.88f},
    {-0.62f, 1.02f},
}};

// Changes only the look; the collider is the same cube for each clump. The shade cycles through
// three steps and the tilt alternates: clump 5 gets 0.06 * 2 = 0.12 and -8 degrees.
void ClumpLook(ObjectBuilder& clump, int i) {
    const float shade = 0.06f * static_cast<float>(i % 3);
    const Color body{0.50f + shade, 0.43f + shade, 0.34f + shade};
    const Color crumb{0.60f + shade, 0.54f + shade, 0.44f + shade};
    const float s = kClumpSize;
    clump.Child("Lump", [&](ObjectBuilder& b) {
        b.At({0.0f, -0.005f, 0.0f})
            .Euler({0.0f, 0.0f, 8.0f * static_cast<float>(i % 2 == 0 ? 1 : -1)})
            .Apply(stage::Shape(P::RoundedBox({s * 1.1f, s * 0.95f, s * 1.05f}, s * 0.42f, 4), body, 0.05f));
    });
    clump.Child("Knob", [&](ObjectBuilder& b) {
        b.At({s * 0.22f, s * 0.33f, -s * 0.15f}).Apply(stage::Shape(P::Sphere(s * 0.3f, 12, 8), crumb, 0.05f));
    });
    clump.Child("Knob2", [&](ObjectBuilder& b) {
        b.At({-s * 0.28f, s * 0.1f, s * 0.3f}).Apply(stage::Shape(P::Sphere(s * 0.26f, 12, 8), body, 0.05f));
    });
}

}  // namespace

LitterSandBox& BuildLitterTray(ObjectBuilder& level) {
    LitterSandBox* box = nullptr;
    level.Child("Tray", [&](ObjectBuilder& tray) {
        BuildSand(tray);
        BuildWalls(tray);
        box = &BuildDrawer(tray);
        // The plate reaches x +-1.15 while the walls' outer faces are at +-1.12, so a rim of 0.03
        // shows all round. It has no collider, as the drawer's floor above it does the carrying.
        tray.Child("Base", [](ObjectBuilder& b) {
            b.At({0.0f, kBase + 0.03f, (kTrayFar + kTrayNear) * 0.5f})
                .Apply(stage::Shape(P::RoundedBox({kTrayHalfWidth * 2.0f + 0.3f, 0.06f, kTrayFar - kTrayNear + 0.3f},
                                                  0.03f),
                                    kPlastic * 0.85f, 0.3f));
        });
    });
    return *box;
}

void BuildClumps(ObjectBuilder& level, LitterBoxMinigameManager& manager) {
    level.Child("Clumps", [&](ObjectBuilder& clumps) {
        for (int i = 0; i < kClumpCount; ++i) {
            const auto& spot = kClumpSpots[static_cast<std::size_t>(i)];
            clumps.Child("Clump_" + std::to_string(i), [&](ObjectBuilder& b) {
                // The layer is what LitterSandBox checks, so without it a clump would fall in
                // uncounted. The centre is half a clump plus 0.002 up, which keeps the body from
                // starting inside the sand. The yaw varies by index: clump 2 gets 134 mod 90 = 44
                // degrees. A cube looks the same after a quarter turn, so the remainder is enough.
                b.Layer(LitterSandBox::kClumpLayer)
                    .At({spot[0], kClumpSize * 0.5f + 0.002f, spot[1]})
                    .Euler({0.0f, std::fmod(static_cast<float>(i) * 67.0f, 90.0f), 0.0f});
                ClumpLook(b, i);
                b.With<engine::BoxCollider>([](engine::BoxCollider& c) {
                    c.SetSize({kClumpSize, kClumpSize, kClumpSize});
                    c.SetMaterial(Surface(0.5f));
                });
                // The light mass suits the scoop's push, and the two drags damp sliding and
                // rolling so that a clump soon settles once the blade leaves it.
                b.With<engine::Rigidbody>([](engine::Rigidbody& r) {
                    r.SetMass(0.05f);
                    r.SetDrag(0.5f);
                    r.SetAngularDrag(2.0f);
                });
                // Each clump built must be listed here: one left out would lower the total and end
                // the level with a clump still on the sand.
                manager.Sands.emplace_back(b.Get());
            });
        }
    });
}

}  // namespace game::litterbox
