/*
 * Builds the three level templates out of primitives and generated textures. MakeTyreLevels turns
 * each TyreLook into a prefab whose builder adds the TierCleaningGamePlay first, since the later
 * steps hand it their counters, animator, camera, hose and particles. The sidewall is the part
 * that is played on: its dirt is confined to the ring, and the completion values are shares of the
 * same ring's texel count, so mask and thresholds rest on one RingTexel test with kOuter and
 * kInner.
 */
#include "minigames/tyrecleaning/TyreCleaningLevels.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/math/Color.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "minigames/shared/scene/DirtTexture.h"
#include "minigames/shared/scene/SparkleBurst.h"
#include "minigames/shared/scene/StageKit.h"
#include "minigames/shared/stages/FoamRinseSurface.h"
#include "minigames/tyrecleaning/TierCleaningGamePlay.h"
#include "minigames/tyrecleaning/TyreHoseBuilder.h"
#include "minigames/tyrecleaning/TyreMeshes.h"

namespace game::tyrecleaning {

using engine::Color;
using engine::ObjectBuilder;
using engine::Vector3;
namespace P = engine::Primitives;

namespace {

constexpr float kOuter = 1.0f;   // the face ring
constexpr float kInner = 0.56f;
// The tube's front lies at z -0.34, so the dirty face stands 0.005 ahead of it, and the clean
// face, 0.002 farther back at -0.343, is still in front. A change to the tube radius in BuildTyre
// has to move this value too.
constexpr float kFaceZ = -0.345f;  // in front of the tread's tube

struct TyreLook {
    const char* id;
    Color wall, floor;
    Color rim, rimDark;
    Color dirtDark, dirtLight;
    float coverage;
    std::uint32_t seed;
    int lugs;  // tread blocks around (0: a smooth road tyre)
};

const Color kRubber{0.17f, 0.17f, 0.20f};  // the clean face: a satin charcoal
const Color kTread{0.09f, 0.09f, 0.10f};

// The position in this array is the variant index, and the values are filled in by field order, so
// a new field in TyreLook has to be matched in each row.
const std::array<TyreLook, kLevelCount> kLooks{{
    {"Ga", {0.78f, 0.84f, 0.92f}, {0.62f, 0.64f, 0.68f}, {0.86f, 0.88f, 0.92f}, {0.55f, 0.58f, 0.64f},
     {0.42f, 0.30f, 0.18f}, {0.62f, 0.48f, 0.30f}, 0.72f, 11, 0},
    {"Gb", {0.95f, 0.95f, 0.96f}, {0.70f, 0.70f, 0.72f}, {1.0f, 0.80f, 0.25f}, {0.80f, 0.58f, 0.12f},
     {0.40f, 0.40f, 0.38f}, {0.60f, 0.59f, 0.55f}, 0.68f, 23, 0},
    {"Gc", {0.80f, 0.93f, 0.86f}, {0.64f, 0.60f, 0.52f}, {0.45f, 0.75f, 1.0f}, {0.25f, 0.52f, 0.85f},
     {0.36f, 0.38f, 0.20f}, {0.55f, 0.54f, 0.33f}, 0.80f, 37, 16},
}};

// MakeDirtTextures soils the whole square; this then copies the clean texels back outside the ring
// and counts the dirty ones anew, so that dirtyTexels agrees with the pixels that are left.
stage::DirtTextures FaceTextures(const TyreLook& look) {
    stage::DirtLook dirt;
    dirt.width = dirt.height = kTextureSize;
    dirt.clean = kRubber;
    dirt.dirtDark = look.dirtDark;
    dirt.dirtLight = look.dirtLight;
    dirt.coverage = look.coverage;
    dirt.featureTexels = 22.0f;
    dirt.seed = look.seed;
    dirt.name = std::string("TyreFace") + look.id;
    stage::DirtTextures t = stage::MakeDirtTextures(dirt);
    // Only the ring is ever painted: the corners stay clean, so neither counter sees them.
    auto pixels = t.dirty->MutablePixels();
    const auto clean = t.clean->Pixels();
    t.dirtyTexels = 0;
    for (int y = 0; y < kTextureSize; ++y)
        for (int x = 0; x < kTextureSize; ++x) {
            // Rows lie one after another: x 3, y 2 is texel 2 * 256 + 3 = 515.
            const std::size_t i = static_cast<std::size_t>(y * kTextureSize + x);
            if (!RingTexel(x, y, kTextureSize, kOuter, kInner)) pixels[i] = clean[i];
            // Compared after the reset, so texels off the ring add nothing, and neither do ring
            // texels that the dirt pattern left clean.
            if (!(pixels[i] == clean[i])) ++t.dirtyTexels;
        }
    // The pixels were written directly, so the texture has to be told that all of it changed.
    t.dirty->MarkAllDirty();
    return t;
}

// One happy turn of the clean tyre.
std::shared_ptr<const engine::AnimatorController> TyreController() {
    using engine::AnimatedProperty;
    using engine::AnimationCurve;
    auto idle = std::make_shared<engine::AnimationClip>("Tyre_Idle");
    idle->SetLength(1.0f);
    auto spin = std::make_shared<engine::AnimationClip>("Tyre_Finish");
    // A full -360 degrees ends in the pose it began with, so the tyre stops without a visible
    // jump.
    spin->SetCurve("", AnimatedProperty::LocalEulerZ, AnimationCurve::EaseInOut(0.0f, 0.0f, 1.1f, -360.0f));
    auto c = std::make_shared<engine::AnimatorController>("Tyre");
    c->AddTrigger("Finish");
    c->AddState("Idle", idle).loop = true;
    c->AddState("Finish", spin);
    c->AddAnyStateTransition("Finish").When("Finish");
    return c;
}

// The cylinders and the torus get a 90 degree turn about x to face along the axle. The disc, at
// radius 0.57, reaches under the ring's inner edge at 0.56, and the lip covers that seam from the
// front.
void BuildRim(ObjectBuilder& tyre, const TyreLook& look) {
    tyre.Child("Rim", [&](ObjectBuilder& rim) {
        rim.Child("Disc", [&](ObjectBuilder& b) {
            b.At({0.0f, 0.0f, -0.12f}).Euler({90.0f, 0.0f, 0.0f})
                .Apply(stage::Shape(P::Cylinder(kInner + 0.01f, 0.4f, 48), look.rimDark, 0.6f));
        });
        rim.Child("Lip", [&](ObjectBuilder& b) {
            b.At({0.0f, 0.0f, -0.33f}).Euler({90.0f, 0.0f, 0.0f})
                .Apply(stage::Shape(P::Torus(kInner - 0.02f, 0.035f, 48, 10), look.rim, 0.8f));
        });
        for (int i = 0; i < 5; ++i) {
            const float a = 72.0f * static_cast<float>(i);
            rim.Child("Spoke_" + std::to_string(i), [&](ObjectBuilder& b) {
                b.At({0.0f, 0.0f, -0.34f}).Euler({0.0f, 0.0f, a});
                b.Child("Bar", [&](ObjectBuilder& bar) {
                    // Shifted outward inside the turned parent, so the parent's angle alone places
                    // the spoke. The bar runs from radius 0.08, inside the hub, to 0.52, inside
                    // the lip.
                    bar.At({0.0f, 0.3f, 0.0f})
                        .Apply(stage::Shape(P::RoundedBox({0.14f, 0.44f, 0.08f}, 0.035f), look.rim, 0.8f));
                });
                b.Child("Bolt", [&](ObjectBuilder& bolt) {
                    bolt.At({0.0f, 0.11f, -0.06f}).Euler({90.0f, 0.0f, 0.0f})
                        .Apply(stage::Shape(P::Cylinder(0.025f, 0.04f, 10), look.rimDark, 0.7f));
                });
            });
        }
        rim.Child("Hub", [&](ObjectBuilder& b) {
            b.At({0.0f, 0.0f, -0.4f}).Euler({90.0f, 0.0f, 0.0f})
                .Apply(stage::Shape(P::Cylinder(0.1f, 0.08f, 24), look.rim, 0.9f));
        });
    });
}

void BuildTyre(ObjectBuilder& level, const TyreLook& look, TierCleaningGamePlay& play) {
    level.Child("Tyre", [&](ObjectBuilder& tyre) {
        tyre.With<engine::Animator>([&](engine::Animator& anim) {
            anim.SetController(TyreController());
            play.SetLevelCompleteObjectAnim(anim);
        });
        tyre.Child("Tread", [&](ObjectBuilder& b) {
            b.Euler({90.0f, 0.0f, 0.0f}).Apply(stage::Shape(P::Torus(0.98f, 0.34f, 64, 20), kTread, 0.15f));
        });
        // With 16 lugs they stand 22.5 degrees apart; with 0 the loop body, and so the division,
        // is not reached.
        for (int i = 0; i < look.lugs; ++i) {
            tyre.Child("Lug_" + std::to_string(i), [&](ObjectBuilder& b) {
                b.Euler({0.0f, 0.0f, 360.0f * static_cast<float>(i) / static_cast<float>(look.lugs)});
                b.Child("Block", [](ObjectBuilder& block) {
                    block.At({0.0f, 1.3f, 0.0f})
                        .Apply(stage::Shape(P::RoundedBox({0.26f, 0.1f, 0.62f}, 0.04f), kTread, 0.15f));
                });
            });
        }
        tyre.Child("CleanSidewall", [&](ObjectBuilder& b) {
            b.At({0.0f, 0.0f, kFaceZ + 0.002f}).Apply(stage::Shape(Ring(kOuter, kInner), kRubber, 0.55f));
        });
        tyre.Child("Sidewall", [&](ObjectBuilder& face) {
            const stage::DirtTextures textures = FaceTextures(look);
            auto material = stage::Lit(Color::white, 0.3f);
            material->SetMainTexture(textures.dirty);
            face.At({0.0f, 0.0f, kFaceZ}).Apply(stage::Shape(Ring(kOuter, kInner), material));
            AddFoamRinseSurface(face, textures, play, "FoamCounter", "RinseCounter");
            play.SetDirtyTyre(face.Get());
        });
        BuildRim(tyre, look);
    });
}

void BuildGarage(ObjectBuilder& level, const TyreLook& look) {
    level.Child("Garage", [&](ObjectBuilder& g) {
        g.Child("Wall", [&](ObjectBuilder& b) {
            b.At({0.0f, 1.0f, 2.2f}).Apply(stage::Shape(P::RoundedBox({14.0f, 10.0f, 0.2f}, 0.05f), look.wall, 0.1f));
        });
        g.Child("Stripe", [&](ObjectBuilder& b) {
            b.At({0.0f, -0.7f, 2.08f})
                .Apply(stage::Shape(P::RoundedBox({14.0f, 0.18f, 0.04f}, 0.02f), look.rim, 0.3f));
        });
        g.Child("Floor", [&](ObjectBuilder& b) {
            b.At({0.0f, -1.34f, 0.0f}).Apply(stage::Shape(P::Plane({14.0f, 12.0f}, 1, 1), look.floor, 0.15f));
        });
    });
}

void BuildCleanParticle(ObjectBuilder& level, TierCleaningGamePlay& play) {
    level.Child("CleanParticle", [&](ObjectBuilder& b) {
        stage::SparkleBurst(b, {0.0f, 0.0f, -0.6f}, 1.0f);
        b.Euler({0.0f, 180.0f, 0.0f});  // thrown toward the camera, off the tyre's face
        play.SetFinishCleanParticle(b.Get());
    });
}

// The look is captured by value, because the builder is stored in the prefab and can run after
// this call has returned.
engine::Prefab MakeLevel(const TyreLook& look) {
    return engine::Prefab(std::string("TyreLevel_") + look.id, [look](engine::GameObject& rootObject) {
        ObjectBuilder level(rootObject);
        auto& play = rootObject.AddComponent<TierCleaningGamePlay>();
        play.levelPlaneDistance = 5.0f;
        const int ring = RingTexelCount();
        // Both products are cut to whole texels: a ring of 10000 would give 7500 for the foam and
        // 600 for the rinse.
        play.FoamingCompleteValue = static_cast<int>(kFoamShare * static_cast<float>(ring));
        play.WateringCompleteValue = static_cast<int>(kRinseShare * static_cast<float>(ring));

        engine::Transform* container = nullptr;
        // The camera is a child of the container, so turning the container swings the camera about
        // that point with its 6.4 unit distance kept.
        level.Child("CamContainer", [&](ObjectBuilder& c) {
            c.At({0.0f, -0.85f, 0.0f}).Euler({2.0f, 0.0f, 0.0f});
            container = &c.transform();
            stage::CameraPose pose;
            pose.position = {0.0f, 0.0f, -6.4f};
            pose.euler = {0.0f, 0.0f, 0.0f};
            pose.fieldOfView = 50.0f;
            pose.background = look.wall;
            play.SetLevelCamera(stage::AddCamera(c, "LevelCamera", pose));
        });
        BuildGarage(level, look);
        BuildTyre(level, look, play);

        AddStageObjects(level, play);

        BuiltHoses hoses = BuildHoseHolder(level, HoseLayout{});
        hoses.holder->SetCamContainer(*container);
        hoses.holder->LeftBorderCamX = 7.0f;
        hoses.holder->RightBorderCamX = -7.0f;
        hoses.holder->LeftBorderCamY = 5.0f;
        hoses.holder->RightBorderCamY = -1.0f;
        play.SetHose(*hoses.holder);
        // Each list holds two guns of one variant, the foam hose's and the water hose's, so that a
        // choice in the picker switches both.
        play.Items0 = hoses.items[0];
        play.Items1 = hoses.items[1];
        play.Items2 = hoses.items[2];

        BuildCleanParticle(level, play);
    });
}

}  // namespace

// Scans all 65536 texels on the first call and keeps the result for later ones. It counts the ring
// whether soiled or not, so it can exceed a level's dirtyTexels.
int RingTexelCount() {
    static const int count = [] {
        int n = 0;
        for (int y = 0; y < kTextureSize; ++y)
            for (int x = 0; x < kTextureSize; ++x) n += RingTexel(x, y, kTextureSize, kOuter, kInner) ? 1 : 0;
        return n;
    }();
    return count;
}

std::vector<engine::Prefab> MakeTyreLevels() {
    std::vector<engine::Prefab> levels;
    for (const TyreLook& look : kLooks) levels.push_back(MakeLevel(look));
    return levels;
}

}  // namespace game::tyrecleaning
