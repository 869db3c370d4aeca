/*
 * Makes one level prefab per row of the look table, each with a bed, a dirty plush toy, a camera,
 * a sucker and a finish effect, all tied together by the manager component on the root. The toy's
 * part list drives three things at once: the merged mesh, the places where dirt may lie and the
 * tinted areas of the texture. A part's position, yaw or rectangle therefore has to be changed in
 * that list and nowhere else, or the dirt and the surface drift apart.
 */
#include "minigames/teddybear/TeddyBearLevels.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/paint/Paintable.h"
#include "engine/render/Primitives.h"
#include "minigames/shared/scene/DirtTexture.h"
#include "minigames/shared/scene/MeshParts.h"
#include "minigames/shared/scene/SparkleBurst.h"
#include "minigames/shared/scene/StageKit.h"
#include "minigames/teddybear/TeddyBearLevelManager.h"
#include "minigames/teddybear/TeddyBearMinigameManager.h"
#include "minigames/teddybear/TeddyBearTools.h"

namespace game::teddybear {

using engine::Color;
using engine::ObjectBuilder;
using engine::Rect;
using engine::Vector3;
namespace P = engine::Primitives;

namespace {

// What differs from toy to toy; the layout of the bed, camera and sucker area is the same for all.
// `name` also goes into the prefab, mesh and texture names.
struct ToyLook {
    const char* name;
    Color fur, muzzle, blanket, blanketTrim, dirtDark, dirtLight;
    float earLength;  // the ears' length along z (a bunny's are long)
    float coverage;
    std::uint32_t seed;
};

// Needs a row for each of the kLevelCount entries: a missing one would have a null name, from
// which strings are built.
const std::array<ToyLook, kLevelCount> kLooks{{
    {"Ma", {0.86f, 0.60f, 0.34f}, {0.98f, 0.86f, 0.66f}, {0.55f, 0.74f, 0.98f}, {0.98f, 0.98f, 1.0f},
     {0.36f, 0.27f, 0.17f}, {0.52f, 0.42f, 0.28f}, 0.5f, 0.9f, 41},
    {"Mb", {0.98f, 0.70f, 0.80f}, {1.0f, 0.94f, 0.95f}, {1.0f, 0.86f, 0.30f}, {1.0f, 0.97f, 0.86f},
     {0.42f, 0.42f, 0.44f}, {0.60f, 0.60f, 0.60f}, 1.15f, 0.97f, 42},
    {"Mc", {0.98f, 0.94f, 0.84f}, {1.0f, 1.0f, 0.96f}, {0.98f, 0.55f, 0.48f}, {1.0f, 0.92f, 0.88f},
     {0.34f, 0.20f, 0.12f}, {0.50f, 0.32f, 0.20f}, 0.5f, 0.9f, 43},
}};

// The parts of the toy, each a flattened sphere with its own rectangle of the texture.
struct Part {
    // `at` is the part's centre in the level, and `scale` its full size along x, y and z before
    // the yaw.
    Vector3 at, scale;
    float yaw;
    Rect rect;
    bool muzzle;
};

// The rectangles must not overlap, as the parts share one texture and a shared texel would be
// painted on both. The ears' centre shifts by 0.3 of their length, so longer ears grow mostly away
// from the head: length 0.5 puts it at z + 1.5, length 1.15 at z + 1.695.
std::vector<Part> ToyParts(float earLength) {
    const float b = kBedTop, z = kToyCentreZ;
    return {
        {{0.0f, b + 0.28f, z - 0.35f}, {1.5f, 0.6f, 1.7f}, 0.0f, {0.0f, 0.0f, 0.5f, 0.5f}, false},      // body
        {{0.0f, b + 0.32f, z + 0.9f}, {1.3f, 0.65f, 1.2f}, 0.0f, {0.5f, 0.0f, 0.5f, 0.5f}, false},      // head
        {{-0.45f, b + 0.28f, z + 1.35f + earLength * 0.3f}, {0.5f, 0.3f, earLength}, 20.0f,
         {0.0f, 0.5f, 0.25f, 0.25f}, false},                                                              // ears
        {{0.45f, b + 0.28f, z + 1.35f + earLength * 0.3f}, {0.5f, 0.3f, earLength}, -20.0f,
         {0.25f, 0.5f, 0.25f, 0.25f}, false},
        {{-0.85f, b + 0.22f, z - 0.1f}, {0.55f, 0.4f, 0.85f}, -35.0f, {0.5f, 0.5f, 0.25f, 0.25f}, false},  // arms
        {{0.85f, b + 0.22f, z - 0.1f}, {0.55f, 0.4f, 0.85f}, 35.0f, {0.75f, 0.5f, 0.25f, 0.25f}, false},
        {{-0.45f, b + 0.22f, z - 1.25f}, {0.6f, 0.4f, 0.7f}, 10.0f, {0.0f, 0.75f, 0.25f, 0.25f}, false},   // legs
        {{0.45f, b + 0.22f, z - 1.25f}, {0.6f, 0.4f, 0.7f}, -10.0f, {0.25f, 0.75f, 0.25f, 0.25f}, false},
        {{0.0f, b + 0.52f, z + 0.72f}, {0.5f, 0.25f, 0.4f}, 0.0f, {0.5f, 0.75f, 0.25f, 0.25f}, true},  // muzzle
    };
}

// A part's sphere turned on its side: its poles point along the toy's length and its uv seam
// straight down, then the part's yaw.
engine::Quaternion PartRotation(const Part& p) {
    // The seam lies at the sphere's local -z. Of the two quarter turns, the one that sends -z down
    // is kept; it is worked out once and shared by all parts.
    static const engine::Quaternion kOnItsSide = [] {
        const engine::Quaternion a = engine::Quaternion::Euler(90.0f, 0.0f, 0.0f);
        return (a * Vector3(0.0f, 0.0f, -1.0f)).y < 0.0f ? a : engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f);
    }();
    // The yaw is applied last, about the vertical axis, so it leaves the seam pointing down.
    return engine::Quaternion::Euler(0.0f, p.yaw, 0.0f) * kOnItsSide;
}

// The sphere's own scale for a part's extents along world x, y, z once it lies on its side.
Vector3 SideScale(const Vector3& extents) {
    // After the quarter turn the sphere's local y runs along world z, so those two swap: the
    // body's 1.5, 0.6, 1.7 becomes 1.5, 1.7, 0.6.
    return {extents.x, extents.z, extents.y};
}

bool Inside(const Rect& r, float u, float v) {
    // The upper edges are excluded, so a point on a shared border belongs to one part: u = 0.5, v
    // = 0.2 is the head's, not the body's.
    return u >= r.x && u < r.x + r.width && v >= r.y && v < r.y + r.height;
}

stage::DirtTextures ToyTextures(const ToyLook& look, const std::vector<Part>& parts) {
    stage::DirtLook dirt;
    dirt.width = kToyTextureSize;
    dirt.height = kToyTextureSize;
    dirt.clean = Color(1.0f, 1.0f, 1.0f);
    dirt.dirtDark = look.dirtDark;
    dirt.dirtLight = look.dirtLight;
    dirt.coverage = look.coverage;
    dirt.featureTexels = 20.0f;
    dirt.seed = look.seed;
    dirt.name = std::string("ToyDirt_") + look.name;
    // Only where a part's surface faces up, so the brush passing above reaches it. The parts lie
    // with their poles and their uv seam along the rim (PartRotation), whose texels have no
    // surface to be painted on.
    dirt.where = [parts](float u, float v) {
        for (const Part& p : parts) {
            if (!Inside(p.rect, u, v)) continue;
            // Undoes the packing to get the part's own uv, then the point on the unit sphere. For
            // the body, u = v = 0.25 gives 0.5 and 0.5, theta of a quarter turn and phi of a half
            // turn, so local is +z, which faces straight up and may be dirty.
            const float lu = (u - p.rect.x) / p.rect.width, lv = (v - p.rect.y) / p.rect.height;
            const float theta = engine::Mathf::PI * lv, phi = 2.0f * engine::Mathf::PI * lu;
            const Vector3 local(std::sin(phi) * std::sin(theta), -std::cos(theta), -std::cos(phi) * std::sin(theta));
            // Tested on the round sphere; flattening does not change which half faces up. The
            // margin of 0.07 also leaves out a thin strip just above the rim.
            return (PartRotation(p) * local).y > 0.07f;
        }
        // Texels outside every rectangle, such as the unused top right quarter, appear on no part
        // and stay clean.
        return false;
    };
    stage::DirtTextures textures = stage::MakeDirtTextures(dirt);
    // Both textures get the same tint, so they differ only where there is dirt; tinting one alone
    // would make clean fur count as dirty.
    for (engine::Texture2D* texture : {textures.dirty.get(), textures.clean.get()})
        for (const Part& p : parts) stage::TintRect(*texture, p.rect, p.muzzle ? look.muzzle : look.fur);
    return textures;
}

void BuildBed(ObjectBuilder& level, const ToyLook& look) {
    level.Child("Floor", [](ObjectBuilder& b) {
        b.At({0.0f, -0.4f, 1.5f}).Apply(stage::Shape(P::Plane({16.0f, 18.0f}, 1, 1), Color(0.93f, 0.84f, 0.72f), 0.1f));
    });
    level.Child("Bed", [](ObjectBuilder& b) {
        // The height is a plain number, so changing kBedTop moves the blanket, pillow and toy but
        // not the bed.
        b.At({0.0f, -0.05f, 0.5f}).Apply(stage::Shape(P::RoundedBox({5.2f, 0.6f, 5.6f}, 0.2f), Color(0.97f, 0.97f, 0.98f), 0.1f));
    });
    level.Child("Blanket", [&](ObjectBuilder& b) {
        // Half its 0.06 thickness is 0.03, which puts the blanket's top exactly at kBedTop.
        b.At({0.0f, kBedTop - 0.03f, 0.3f})
            .Apply(stage::Shape(P::RoundedBox({4.4f, 0.06f, 4.4f}, 0.03f), look.blanket, 0.05f));
    });
    for (int i = 0; i < 2; ++i) {
        level.Child("BlanketStripe_" + std::to_string(i), [&, i](ObjectBuilder& b) {
            // The stripe's top ends 0.004 above the blanket, so the two faces do not flicker.
            b.At({0.0f, kBedTop + 0.002f, i == 0 ? -1.6f : 2.2f})
                .Apply(stage::Shape(P::Box({4.2f, 0.004f, 0.12f}), look.blanketTrim, 0.05f));
        });
    }
    level.Child("Pillow", [](ObjectBuilder& b) {
        b.At({0.0f, kBedTop + 0.12f, 2.75f})
            .Apply(stage::Shape(P::RoundedBox({2.6f, 0.3f, 0.9f}, 0.14f), Color(1.0f, 1.0f, 1.0f), 0.1f));
    });
}

void BuildToy(ObjectBuilder& level, const ToyLook& look, TeddyBearLevelManager& manager) {
    const std::vector<Part> parts = ToyParts(look.earLength);
    // Merged into one mesh, so a single paintable and a single texture serve the whole toy.
    std::vector<stage::MeshPart> meshParts;
    for (const Part& p : parts)
        meshParts.push_back({P::Sphere(0.5f, 32, 20), p.at, PartRotation(p), SideScale(p.scale), p.rect});
    const stage::DirtTextures textures = ToyTextures(look, parts);
    level.Child(kToyName, [&](ObjectBuilder& toy) {
        auto material = stage::Lit(Color(1.0f, 1.0f, 1.0f), 0.08f);
        material->SetMainTexture(textures.dirty);
        toy.Apply(stage::Shape(stage::MergeParts(std::string("Toy_") + look.name, meshParts), material));
        auto& paintable = toy.Get().AddComponent<engine::Paintable>();
        paintable.SetReference(textures.clean);
        auto cleaned = stage::Lit(Color(1.0f, 1.0f, 1.0f), 0.12f);
        cleaned->SetMainTexture(textures.clean);
        manager.levelRule.PaintableTexture = engine::Ref<engine::Paintable>(paintable);
        // The renderer is dereferenced unchecked, so the shape has to be applied to the toy first.
        manager.levelRule.PaintableObject = engine::Ref<engine::MeshRenderer>(*toy.Get().GetComponent<engine::MeshRenderer>());
        manager.levelRule.CleanedMaterial = cleaned;
        manager.levelRule.Texture = textures.clean;
    });
    // Eyes and a nose, stitched on above the face (not painted).
    const Color button{0.12f, 0.10f, 0.10f};
    // The head's surface here is about 0.615 above kBedTop, so roughly half of each eye shows. The
    // heights are not derived from ToyParts and must follow by hand if the head or muzzle moves.
    for (float x : {-0.22f, 0.22f})
        stage::Piece(level, "Eye", {x, kBedTop + 0.62f, kToyCentreZ + 1.05f}, P::Sphere(0.07f, 16, 10), button, 0.8f);
    stage::Piece(level, "Nose", {0.0f, kBedTop + 0.66f, kToyCentreZ + 0.74f}, P::Sphere(0.075f, 16, 10), button, 0.8f);
}

stage::CameraPose ToyCamera() {
    stage::CameraPose pose;
    // Pitched 60 degrees down from 6.2, the view's centre line meets height 0 about 3.58 further
    // on, near z = 0.18.
    pose.position = {0.25f, 6.2f, -3.4f};
    pose.euler = {60.0f, 0.0f, 0.0f};
    pose.fieldOfView = 54.0f;
    pose.background = {0.98f, 0.95f, 0.92f};
    return pose;
}

engine::Prefab LevelPrefab(const ToyLook& look) {
    // The look is copied into the builder, which can run after this function has returned.
    return engine::Prefab(std::string("TeddyLevel_") + look.name, [look](engine::GameObject& rootObject) {
        ObjectBuilder level(rootObject);
        // Added first, because the steps below store their references in it.
        auto& manager = rootObject.AddComponent<TeddyBearLevelManager>();
        BuildBed(level, look);
        BuildToy(level, look, manager);
        manager.Camera = engine::Ref<engine::Camera>(stage::AddCamera(level, "ToyCamera", ToyCamera()));
        const SuckerArea area{{1.1f, kBedTop + 0.8f, kToyCentreZ - 1.6f}, kBedTop + 0.5f, 0.4f,
                              -1.4f, 1.4f, kToyCentreZ - 1.8f, kToyCentreZ + 2.7f};
        manager.Tool = engine::Ref<SuckerToolController>(BuildSucker(level, area, manager.ReplaceableObjects));
        level.Child("FinishParticle", [&](ObjectBuilder& b) {
            stage::SparkleBurst(b, {0.0f, kBedTop + 0.6f, kToyCentreZ}, 0.9f);
            manager.levelRule.FinishParticle = engine::Ref<engine::GameObject>(b.Get());
        });
    });
}

}  // namespace

// The levels come in the table's order, so moving a row moves its level.
std::vector<engine::Prefab> MakeTeddyBearLevels() {
    std::vector<engine::Prefab> levels;
    for (const ToyLook& look : kLooks) levels.push_back(LevelPrefab(look));
    return levels;
}

}  // namespace game::teddybear
