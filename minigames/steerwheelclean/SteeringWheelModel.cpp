#include "minigames/steerwheelclean/SteeringWheelModel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/paint/Paintable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Primitives.h"
#include "minigames/shared/scene/DirtTexture.h"
#include "minigames/shared/scene/MeshParts.h"
#include "minigames/shared/scene/StageKit.h"

namespace game::steerwheelclean {

using engine::Color;
using engine::ObjectBuilder;
using engine::Primitives::RoundedBox;
using engine::Quaternion;
using engine::Rect;
using engine::Vector3;

namespace {

constexpr int kTextureSize = 256;
constexpr int kCleanTolerance = 12;
constexpr float kHubRadius = 0.24f;
constexpr float kHubDepth = 0.13f;

const Color kRim{0.96f, 0.93f, 0.86f};    // cream leather
const Color kSpoke{0.55f, 0.74f, 0.95f};  // sky blue
const Color kHub{0.98f, 0.50f, 0.42f};    // coral
const Color kSlate{0.27f, 0.31f, 0.42f};
const Color kSlateDark{0.20f, 0.23f, 0.29f};

// Where each part's texels lie in the wheel's texture: the rim along the bottom, the three spokes
// and the hub side by side above it.
// The rim's share is as tall as keeps its texels about square on the leather (the ring is ten
// times longer than the tube is round), so the grime lies in blobs, not streaks.
const Rect kRimRect{0.0f, 0.0f, 1.0f, 0.3f};
const std::array<Rect, 3> kSpokeRects{Rect{0.0f, 0.3f, 0.33f, 0.3f}, Rect{0.33f, 0.3f, 0.33f, 0.3f},
                                      Rect{0.66f, 0.3f, 0.34f, 0.3f}};
const Rect kHubRect{0.0f, 0.6f, 1.0f, 0.4f};

std::shared_ptr<engine::Mesh> WheelMesh() {
    std::vector<stage::MeshPart> parts;
    // The rim: the torus turned to face the camera (its ring in the x-y plane).
    parts.push_back({engine::Primitives::Torus(kRimRadius, kRimThickness, 64, 20), {},
                     Quaternion::Euler({90.0f, 0.0f, 0.0f}), Vector3::one, kRimRect});
    // Three spokes from the hub to the rim: left, right and down.
    const std::array<float, 3> angles{0.0f, 180.0f, 270.0f};
    const float length = kRimRadius - kHubRadius * 0.6f;
    for (std::size_t i = 0; i < angles.size(); ++i) {
        const Quaternion turn = Quaternion::Euler({0.0f, 0.0f, angles[i]});
        const Vector3 middle = turn * Vector3(kHubRadius * 0.6f + length * 0.5f, 0.0f, 0.0f);
        parts.push_back({RoundedBox({length, 0.13f, 0.05f}, 0.025f, 3), middle, turn, Vector3::one,
                         kSpokeRects[i]});
    }
    // The hub: a short cylinder along z (toward the camera).
    parts.push_back({engine::Primitives::Cylinder(kHubRadius, kHubDepth, 40), {0.0f, 0.0f, -0.01f},
                     Quaternion::Euler({90.0f, 0.0f, 0.0f}), Vector3::one, kHubRect});
    return stage::MergeParts("SteeringWheel", parts);
}

// The shape the cloth's over-the-wheel ray meets: boxes along the rim, the spokes and the hub (on
// child objects of the wheel's layer). Plain boxes cost nothing to set up, unlike a collider of
// the wheel's whole mesh.
void AddWheelColliders(ObjectBuilder& wheel) {
    constexpr int kRimBoxes = 24;
    const float chord = 2.0f * kRimRadius * std::sin(3.14159265f / kRimBoxes) + 0.02f;
    for (int i = 0; i < kRimBoxes; ++i) {
        const float angle = 360.0f * static_cast<float>(i) / kRimBoxes;
        const Quaternion turn = Quaternion::Euler({0.0f, 0.0f, angle});
        wheel.Child("RimCollider", [&](ObjectBuilder& c) {
            c.At(turn * Vector3(0.0f, kRimRadius, 0.0f)).Rotation(turn).Layer(kWheelLayer);
            c.Get().AddComponent<engine::BoxCollider>().SetSize({chord, kRimThickness * 2.0f, kRimThickness * 2.0f});
        });
    }
    for (float angle : {0.0f, 180.0f, 270.0f}) {
        const Quaternion turn = Quaternion::Euler({0.0f, 0.0f, angle});
        wheel.Child("SpokeCollider", [&](ObjectBuilder& c) {
            c.At(turn * Vector3(kRimRadius * 0.5f, 0.0f, 0.0f)).Rotation(turn).Layer(kWheelLayer);
            c.Get().AddComponent<engine::BoxCollider>().SetSize({kRimRadius, 0.13f, 0.05f});
        });
    }
    wheel.Child("HubCollider", [&](ObjectBuilder& c) {
        c.Layer(kWheelLayer);
        c.Get().AddComponent<engine::BoxCollider>().SetSize({kHubRadius * 2.0f, kHubRadius * 2.0f, kHubDepth});
    });
}

stage::DirtTextures WheelTextures() {
    stage::DirtLook look;
    look.width = kTextureSize;
    look.height = kTextureSize;
    look.clean = Color(1.0f, 1.0f, 1.0f);
    look.dirtDark = Color(0.30f, 0.24f, 0.16f);
    look.dirtLight = Color(0.48f, 0.42f, 0.28f);
    look.coverage = 0.55f;
    look.featureTexels = 14.0f;
    look.seed = 6;
    look.name = "SteeringWheelDirt";
    stage::DirtTextures textures = stage::MakeDirtTextures(look);
    for (engine::Texture2D* texture : {textures.dirty.get(), textures.clean.get()}) {
        stage::TintRect(*texture, kRimRect, kRim);
        for (const Rect& spoke : kSpokeRects) stage::TintRect(*texture, spoke, kSpoke);
        stage::TintRect(*texture, kHubRect, kHub);
    }
    return textures;
}

// Enabled at the payout: the wheel turns left, right and back, as a driver tries it.
std::shared_ptr<engine::AnimatorController> FinishController() {
    auto turn = std::make_shared<engine::AnimationClip>("Wheel_Finish");
    turn->SetCurve("", engine::AnimatedProperty::LocalEulerZ,
                   engine::AnimationCurve({{0.0f, 0.0f}, {0.3f, 28.0f}, {0.75f, -22.0f}, {1.05f, 0.0f}}));
    auto controller = std::make_shared<engine::AnimatorController>("WheelFinish");
    controller->AddState("Finish", turn);
    return controller;
}

}  // namespace

void BuildDashboard(ObjectBuilder& root) {
    root.Child("Dashboard", [](ObjectBuilder& dash) {
        dash.At({0.0f, kWheelCentre.y - 0.15f, 0.9f});
        dash.Child("Panel", [](ObjectBuilder& b) {
            b.At({0.0f, -0.9f, 0.0f}).Apply(stage::Shape(RoundedBox({4.2f, 2.6f, 0.9f}, 0.3f, 5), kSlate, 0.2f));
        });
        dash.Child("Hood", [](ObjectBuilder& b) {
            b.At({0.0f, 0.45f, -0.35f})
                .Euler({-12.0f, 0.0f, 0.0f})
                .Apply(stage::Shape(RoundedBox({4.2f, 0.25f, 1.1f}, 0.12f, 4), kSlateDark, 0.15f));
        });
        // Two dials behind the wheel, seen between its spokes.
        for (float x : {-0.42f, 0.42f}) {
            dash.Child("Dial", [x](ObjectBuilder& b) {
                b.At({x, 0.22f, -0.47f}).Euler({90.0f, 0.0f, 0.0f});
                b.Apply(stage::Shape(engine::Primitives::Cylinder(0.26f, 0.04f, 40), Color(0.93f, 0.96f, 1.0f), 0.5f));
                b.Child("Needle", [](ObjectBuilder& n) {
                    n.At({0.06f, -0.03f, 0.05f}).Euler({0.0f, 35.0f, 0.0f});
                    n.Apply(stage::Shape(engine::Primitives::Box({0.2f, 0.01f, 0.025f}), Color(1.0f, 0.45f, 0.3f)));
                });
            });
        }
        // Vents at the sides.
        for (float x : {-1.55f, 1.55f}) {
            dash.Child("Vent", [x](ObjectBuilder& b) {
                b.At({x, 0.05f, -0.47f})
                    .Apply(stage::Shape(RoundedBox({0.55f, 0.28f, 0.06f}, 0.08f, 3), kSlateDark, 0.1f));
            });
        }
        // The steering column from the hub into the dashboard.
        dash.Child("Column", [](ObjectBuilder& b) {
            b.At({0.0f, 0.15f, -0.75f}).Euler({90.0f, 0.0f, 0.0f});
            b.Apply(stage::Shape(engine::Primitives::Cylinder(0.09f, 0.75f, 24), kSlateDark, 0.3f));
        });
    });
}

WheelParts BuildWheel(ObjectBuilder& root) {
    WheelParts parts;
    root.Child(kWheelName, [&](ObjectBuilder& b) {
        b.At(kWheelCentre).Layer(kWheelLayer);
        std::shared_ptr<engine::Mesh> mesh = WheelMesh();
        const stage::DirtTextures dirt = WheelTextures();
        parts.dirtyTexels = dirt.dirtyTexels;
        std::shared_ptr<engine::Material> material = stage::Lit(Color(1.0f, 1.0f, 1.0f), 0.12f);
        material->SetMainTexture(dirt.dirty);
        b.Apply(stage::Shape(mesh, material));
        auto& paintable = b.Get().AddComponent<engine::Paintable>();
        paintable.SetReference(dirt.clean);
        auto& counter = b.Get().AddComponent<engine::ChangeCounter>();
        counter.SetPaintable(&paintable);
        // The brush's soft edge leaves texels a shade off the clean colour: they read as clean.
        counter.SetTolerance(kCleanTolerance);
        parts.counter = engine::Ref<engine::ChangeCounter>(counter);

        AddWheelColliders(b);

        auto& animator = b.Get().AddComponent<engine::Animator>();
        animator.SetController(FinishController());
        animator.SetEnabled(false);
        parts.finishAnimator = engine::Ref<engine::Animator>(animator);

        // The badge on the hub: a small gold disc, not painted.
        b.Child("Badge", [](ObjectBuilder& badge) {
            badge.At({0.0f, 0.0f, -kHubDepth * 0.5f - 0.012f}).Euler({90.0f, 0.0f, 0.0f});
            badge.Apply(stage::Shape(engine::Primitives::Cylinder(0.085f, 0.012f, 32), Color(1.0f, 0.82f, 0.3f), 0.7f));
        });

        b.Child("WheelWatch", [&](ObjectBuilder& w) {
            auto& watch = w.Get().AddComponent<ChangeCounterBehaviour>();
            watch.Counter = parts.counter;
            watch.SetTrend(Trend::Descending);
            watch.PaintValue = static_cast<float>(dirt.dirtyTexels) * kCleanShare;
            parts.watch = engine::Ref<ChangeCounterBehaviour>(watch);
        });
    });
    return parts;
}

}  // namespace game::steerwheelclean
