/*
 * Assembles the wheels from primitives and hands each wheel component the parts it drives. Both
 * kinds go through BuildDisc; the soft wheel then gets a rim whose material can change and a label
 * on its cap, the golden one gets bulbs and an animator. What lies under Turning moves in a spin,
 * while pointer, rim, cap and reward target stay still. Slice angles, pegs and pointer must agree
 * with Wheel::StopAngle, which knows a slice by its index alone.
 */
#include "meta/wheel/WheelBuilder.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/input/InputEventHandler.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "meta/wheel/Particles.h"
#include "meta/wheel/RewardedWheel.h"
#include "meta/wheel/Slice.h"
#include "meta/wheel/SoftWheel.h"
#include "meta/wheel/WorldLabel.h"
#include "minigames/shared/scene/SparkleBurst.h"
#include "minigames/shared/scene/StageKit.h"
#include "ui/style/UIStyle.h"
#include "ui/style/UIWidgets.h"

namespace game::wheel {

using engine::Color;
using engine::ObjectBuilder;
using engine::Vector3;
namespace P = engine::Primitives;

namespace {

constexpr float kPi = 3.14159265f;
// The radii overlap on purpose of cover: the hub is 0.04 wider than the wedges' inner end, and the
// rim, 0.14 thick around 2.14, reaches in to 2.00 and hides their outer edge at 2.05.
constexpr float kInnerRadius = 0.42f;
constexpr float kFaceRadius = 1.38f;
constexpr float kRimRadius = 2.14f;

const Color kWhite{1.0f, 1.0f, 1.0f};
const Color kInk = ui_style::kInk;
const Color kGold{1.0f, 0.78f, 0.22f};
const Color kGoldDeep{0.90f, 0.60f, 0.10f};
const Color kCoral{0.98f, 0.36f, 0.36f};
const Color kGreen{0.22f, 0.78f, 0.45f};

// The colours of one wheel; entry k of slices belongs to slice k of the layout, so the two tables
// have to be reordered together.
struct Palette {
    std::array<Color, 6> slices;
    Color rim;
    Color text;
    Color glow;
};

const Palette& SoftPalette() {
    static const Palette palette{{Color(0.33f, 0.66f, 0.95f), Color(1.0f, 0.84f, 0.25f), Color(0.98f, 0.47f, 0.44f),
                                  Color(0.38f, 0.86f, 0.68f), Color(0.70f, 0.56f, 0.96f), Color(1.0f, 0.64f, 0.27f)},
                                 kGreen,
                                 kInk,
                                 Color(1.0f, 0.97f, 0.86f)};
    return palette;
}

// Opposite slices 1 and 4 share a colour, as do 2 and 5, which leaves gold to slice 0 alone, the
// one with the biggest amount.
const Palette& GoldenPalette() {
    static const Palette palette{{Color(1.0f, 0.80f, 0.20f), Color(0.46f, 0.24f, 0.78f), Color(0.86f, 0.22f, 0.42f),
                                  Color(0.22f, 0.38f, 0.88f), Color(0.46f, 0.24f, 0.78f), Color(0.86f, 0.22f, 0.42f)},
                                 kGold,
                                 kWhite,
                                 Color(1.0f, 0.90f, 0.50f)};
    return palette;
}

// A flat sector of the disc facing -z: from `inner` to `outer` radius, `halfAngle` degrees either
// side of +y, `depth` thick (front face and outer edge).
std::shared_ptr<engine::Mesh> Wedge(float inner, float outer, float halfAngle, float depth, int segments = 12) {
    // Builds the sector as a strip of columns from left to right, four vertices each: inner front,
    // outer front twice, outer back. With 12 segments that is 13 columns, 52 vertices and 48
    // triangles. There is no back face and there are no side walls, so it is meant to be seen from
    // the front.
    auto mesh = std::make_shared<engine::Mesh>("Wedge");
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> triangles;
    const float front = -depth * 0.5f;
    const auto point = [](float radius, float degrees, float z) {
        // The added 90 puts 0 degrees on +y; 29.4 becomes 119.4, left of the top.
        const float a = (90.0f + degrees) * kPi / 180.0f;
        return Vector3(radius * std::cos(a), radius * std::sin(a), z);
    };
    for (int i = 0; i <= segments; ++i) {
        const float degrees = halfAngle - 2.0f * halfAngle * static_cast<float>(i) / static_cast<float>(segments);
        vertices.push_back(point(inner, degrees, front));
        vertices.push_back(point(outer, degrees, front));
        // The outer front corner is stored a second time so that the face and the edge share no
        // vertex and each keeps its own normal, which gives a sharp corner between them.
        vertices.push_back(point(outer, degrees, front));
        vertices.push_back(point(outer, degrees, -front));
    }
    for (int i = 0; i < segments; ++i) {
        const auto a = static_cast<std::uint32_t>(4 * i), b = a + 4;
        // Clockwise seen from the front (-z): the face, then the rim edge seen from outside.
        triangles.insert(triangles.end(), {a, a + 1, b, a + 1, b + 1, b});
        triangles.insert(triangles.end(), {a + 2, a + 3, b + 2, a + 3, b + 3, b + 2});
    }
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

void BuildMoneyFace(ObjectBuilder& face, int money, const Color& text) {
    face.Child("Coin", [](ObjectBuilder& coin) {
        // A cylinder's axis is y, so the quarter turn about x makes its flat end face the viewer.
        // It also takes local -y to -z, which is why the mark's offset of -0.045 brings it to the
        // front of the coin.
        coin.At({0.0f, 0.22f, 0.0f}).Euler({90.0f, 0.0f, 0.0f});
        coin.Apply(stage::Shape(P::Cylinder(0.27f, 0.08f, 32), kGold, 0.7f));
        stage::Piece(coin, "Edge", Vector3::zero, P::Torus(0.27f, 0.035f, 32, 8), kGoldDeep, 0.7f);
        stage::Piece(coin, "Mark", {0.0f, -0.045f, 0.0f}, P::Cylinder(0.15f, 0.02f, 24), Color(1.0f, 0.9f, 0.55f), 0.6f);
    });
    WorldLabel(face, "Amount", {0.0f, -0.28f, -0.05f}, std::to_string(money), 76, text);
}

void BuildToolFace(ObjectBuilder& face, const Color& text) {
    face.Child("Badge", [](ObjectBuilder& badge) {
        badge.At({0.0f, 0.22f, 0.0f}).Apply(stage::Shape(P::RoundedBox({0.62f, 0.56f, 0.1f}, 0.12f), kWhite, 0.4f));
        // A wrench: a handle and an open ring head.
        badge.Child("Wrench", [](ObjectBuilder& wrench) {
            wrench.At({0.0f, 0.0f, -0.07f}).Euler({0.0f, 0.0f, -40.0f});
            stage::Piece(wrench, "Handle", {0.0f, -0.06f, 0.0f}, P::Capsule(0.055f, 0.36f, 12, 4), kCoral, 0.5f);
            wrench.Child("Head", [](ObjectBuilder& head) {
                // The ring gets the same quarter turn, so that it is seen as an open circle and
                // not edge on.
                head.At({0.0f, 0.15f, 0.0f}).Euler({90.0f, 0.0f, 0.0f});
                head.Apply(stage::Shape(P::Torus(0.09f, 0.045f, 20, 8), kCoral, 0.5f));
            });
        });
    });
    WorldLabel(face, "Label", {0.0f, -0.28f, -0.05f}, "TOOL", 64, text);
}

Slice& BuildSlice(ObjectBuilder& turning, int index, const SliceLayout& layout, const Color& color,
                  const Color& text, engine::Transform& target) {
    // Filled in by the callback below and dereferenced at the return, so this relies on Child
    // running its callback before it returns.
    Slice* slice = nullptr;
    turning.Child("Slice" + std::to_string(index), [&](ObjectBuilder& b) {
        // The wedge is built around +y (90 degrees), so this puts the centre of slice k at 120 -
        // 60 k: slice 0 at 120, slice 1 at 60, slice 2 at 0. Changing it without StopAngle would
        // make the wheel pay a slice other than the one under the pointer.
        b.Euler({0.0f, 0.0f, 30.0f - 60.0f * static_cast<float>(index)});
        slice = &b.Get().AddComponent<Slice>();
        slice->sliceType = layout.kind;
        slice->SetMoneyReward(layout.money);
        slice->SetTargetTransform(target);
        // Half of the 60-degree share less 0.6, which leaves a gap of 1.2 degrees between
        // neighbours. The spin's jitter of at most 22.5 degrees stays inside it.
        stage::Piece(b, "Wedge", Vector3::zero, Wedge(kInnerRadius, kWheelRadius, 29.4f, 0.24f), color, 0.35f);
        b.Child("Money", [&](ObjectBuilder& face) {
            face.At({0.0f, kFaceRadius, -0.16f});
            BuildMoneyFace(face, layout.money, text);
            slice->SetMoneySlice(face.Get());
        });
        // A tool slice keeps its money face and amount too, and only adds the tool to them.
        if (layout.toolId >= 0) {
            slice->isItem = true;
            slice->SetToolID(layout.toolId);
            b.Child("Tool", [&](ObjectBuilder& face) {
                face.At({0.0f, kFaceRadius, -0.16f});
                BuildToolFace(face, text);
                // Both faces stand at the same spot, so the tool face starts hidden to keep them
                // from overlapping.
                face.Active(false);
                slice->SetItemSlice(face.Get());
            });
        }
    });
    return *slice;
}

// Everything but the rim and the cap; `wheel` gets its turning part, slices and burst.
void BuildDisc(ObjectBuilder& b, Wheel& wheel, const WheelLayout& layout, const Palette& palette) {
    b.With<InputEventHandler>();
    // The collider is on the root and not on the turning part, so the touch area keeps still
    // during a spin.
    b.With<engine::BoxCollider>([](engine::BoxCollider& c) { c.SetSize({4.5f, 4.5f, 0.4f}); });
    b.Child("Glow", [&](ObjectBuilder& glow) {
        glow.At({0.0f, 0.0f, 0.25f}).Euler({90.0f, 0.0f, 0.0f});
        glow.Apply(stage::Shape(P::Cylinder(kRimRadius + 0.35f, 0.02f, 48), stage::Unlit(palette.glow)));
    });
    // Has to be built before the slices, each of which is given this transform. It is a child of
    // the root, so it does not turn with them.
    engine::Transform* target = nullptr;
    b.Child("RewardTarget", [&](ObjectBuilder& t) {
        t.At({0.0f, -0.2f, -1.6f});
        target = &t.transform();
    });
    b.Child("Turning", [&](ObjectBuilder& turning) {
        wheel.SetWheelObject(turning.transform());
        std::vector<engine::Ref<Slice>> slices;
        // The slices are added in index order because Wheel looks up the slice of a step by its
        // position in this list.
        for (int i = 0; i < 6; ++i)
            slices.emplace_back(BuildSlice(turning, i, layout[static_cast<std::size_t>(i)],
                                           palette.slices[static_cast<std::size_t>(i)], palette.text, *target));
        wheel.SetSlices(std::move(slices));
        for (int i = 0; i < 6; ++i) {
            // The pegs stand on the borders between slices: 30, 90, 150 degrees and so on. Peg 1,
            // at 90, lies between slice 0 (centre 120) and slice 1 (centre 60).
            const float a = (30.0f + 60.0f * static_cast<float>(i)) * kPi / 180.0f;
            stage::Piece(turning, "Peg" + std::to_string(i),
                         {(kWheelRadius - 0.08f) * std::cos(a), (kWheelRadius - 0.08f) * std::sin(a), -0.16f},
                         P::Sphere(0.08f, 12, 8), kWhite, 0.6f);
        }
        turning.Child("Hub", [](ObjectBuilder& hub) {
            hub.Euler({90.0f, 0.0f, 0.0f}).Apply(stage::Shape(P::Cylinder(kInnerRadius + 0.04f, 0.3f, 40), kGold, 0.6f));
        });
    });
    b.Child("Pointer", [](ObjectBuilder& pointer) {
        // Stands at 90 degrees on the still root, the direction to which StopAngle brings the
        // centre of the chosen slice, give or take the jitter.
        pointer.At({0.0f, kRimRadius + 0.08f, -0.3f});
        pointer.Child("Tip", [](ObjectBuilder& tip) {
            // The half turn points the cone down at the slices.
            tip.At({0.0f, -0.12f, 0.0f}).Euler({0.0f, 0.0f, 180.0f});
            tip.Apply(stage::Shape(P::Cone(0.24f, 0.5f, 24), kCoral, 0.5f));
        });
        stage::Piece(pointer, "Knob", {0.0f, 0.14f, 0.0f}, P::Sphere(0.2f, 16, 12), kCoral, 0.5f);
    });
    b.Child("Particles", [&](ObjectBuilder& burst) {
        stage::SparkleBurst(burst, {0.0f, 0.0f, -0.8f}, 0.8f);
        burst.With<Particles>();
        wheel.SetParticles(burst.Get());
    });
}

engine::MeshRenderer& BuildRim(ObjectBuilder& b, const Color& color, bool bulbs) {
    engine::MeshRenderer* renderer = nullptr;
    b.Child("Rim", [&](ObjectBuilder& rim) {
        rim.Euler({90.0f, 0.0f, 0.0f}).Apply(stage::Shape(P::Torus(kRimRadius, 0.14f, 64, 12), color, 0.6f));
        // Fetched before the early return, since the soft wheel has no bulbs but needs the
        // renderer to change the rim's material.
        renderer = rim.Get().GetComponent<engine::MeshRenderer>();
        if (!bulbs) return;
        for (int i = 0; i < 12; ++i) {
            // Twelve bulbs, 30 degrees apart from 15 on. They are laid out in the rim's own x-z
            // plane because the quarter turn of the rim stands them up with it; the negative y
            // brings them to the front.
            const float a = (15.0f + 30.0f * static_cast<float>(i)) * kPi / 180.0f;
            stage::Piece(rim, "Bulb" + std::to_string(i), {kRimRadius * std::cos(a), -0.13f, kRimRadius * std::sin(a)},
                         P::Sphere(0.075f, 10, 8), Color(1.0f, 0.98f, 0.85f), 0.9f);
        }
    });
    return *renderer;
}

void BuildCap(ObjectBuilder& b, const Color& color) {
    b.Child("Cap", [&](ObjectBuilder& cap) {
        // A child of the root and not of Turning, so that a label in front of it stays upright
        // while the wheel turns.
        cap.At({0.0f, 0.0f, -0.3f}).Euler({90.0f, 0.0f, 0.0f});
        cap.Apply(stage::Shape(P::Cylinder(kInnerRadius - 0.04f, 0.12f, 40), color, 0.5f));
    });
}

// The golden wheel's shine: the glow behind it pulses while "Mega_Wheel_Gold_Shine" plays.
std::shared_ptr<engine::AnimatorController> ShineController() {
    auto shine = std::make_shared<engine::AnimationClip>(RewardedWheel::kShineState);
    // The curve finds its target by name, so it has to match the child made in BuildDisc. It
    // starts and ends at 1.0, so the 0.6-second loop repeats without a jump.
    ui_widgets::ScaleCurve(*shine, "Glow", engine::AnimationCurve({{0.0f, 1.0f}, {0.3f, 1.1f}, {0.6f, 1.0f}}));
    auto controller = std::make_shared<engine::AnimatorController>("MegaWheel");
    controller->AddFloat("Direction", 1.0f);
    controller->AddState("Idle");
    controller->AddState(RewardedWheel::kShineState, shine).loop = true;
    return controller;
}

engine::Prefab MakeGoldenPrefab(std::string name, std::optional<MiniGameTypes> kind) {
    // The kind is captured by value, so the function can run after this call has returned.
    return engine::Prefab(std::move(name), [kind](engine::GameObject& root) {
        ObjectBuilder b(root);
        auto& wheel = root.AddComponent<RewardedWheel>();
        // A copy, because the default wheel changes its entries below while the shared table has
        // to stay as it is. Without tools, slices 1 and 3 become plain money slices of 400 and
        // 600.
        WheelLayout layout = GoldenWheelLayout();
        if (kind)
            wheel.SetMiniGameType(*kind);
        else
            for (SliceLayout& slice : layout) slice.toolId = -1;
        BuildDisc(b, wheel, layout, GoldenPalette());
        BuildRim(b, GoldenPalette().rim, true);
        BuildCap(b, kGold);
        auto& animator = root.AddComponent<engine::Animator>();
        animator.SetController(ShineController());
        wheel.SetAnimator(animator);
    });
}

}  // namespace

const WheelLayout& SoftWheelLayout() {
    using enum TargetSlice;
    // The position in the table is the slice's index. The 300 at index 2 is reached by step 4: (6
    // - 4) mod 6 = 2, and its centre at 0 degrees turned by -30 - 240 = -270 comes to the top.
    static const WheelLayout layout{{{NormalMoney, 100}, {NormalMoney, 50}, {BiggestMoney, 300},
                                     {NormalMoney, 75}, {NormalMoney, 150}, {NormalMoney, 200}}};
    return layout;
}

const WheelLayout& GoldenWheelLayout() {
    using enum TargetSlice;
    // The analytics report Item1 as item 2 and Item2 as item 1: each tool slice offers that item.
    static const WheelLayout layout{{{BiggestMoney, 1000}, {Item2, 400, 1}, {NormalMoney, 500},
                                     {Item1, 600, 2}, {NormalMoney, 300}, {NormalMoney, 700}}};
    return layout;
}

SoftWheel& BuildSoftWheel(ObjectBuilder& b) {
    // The component is added first because BuildDisc passes it the turning part, the slices and
    // the burst as it makes them.
    auto& wheel = b.Get().AddComponent<SoftWheel>();
    BuildDisc(b, wheel, SoftWheelLayout(), SoftPalette());
    engine::MeshRenderer& rim = BuildRim(b, kGreen, false);
    wheel.SetRim(rim);
    // The green is the colour and the 0.6 the value the rim was built with, so the rim keeps its
    // look while spins are left.
    wheel.SetRimMaterials(stage::Lit(kGreen, 0.6f), stage::Lit(Color(0.97f, 0.97f, 0.96f), 0.6f));
    BuildCap(b, kWhite);
    // Stands 0.01 in front of the cap, whose face is at -0.3 - 0.06 = -0.36. The text holds until
    // SetRemainingText replaces it.
    wheel.SetRemainingLabel(WorldLabel(b, "Remaining", {0.0f, 0.0f, -0.37f}, "1/1", 56, kInk, {150.0f, 80.0f}));
    return wheel;
}

engine::Prefab MakeRewardedWheelPrefab(MiniGameTypes kind) {
    return MakeGoldenPrefab("RewardedWheel_" + std::string(ToString(kind)), kind);
}

// The empty kind is what makes MakeGoldenPrefab drop the tools.
engine::Prefab MakeDefaultRewardedWheelPrefab() {
    return MakeGoldenPrefab("DefaultRewardedWheel", std::nullopt);
}

}  // namespace game::wheel
