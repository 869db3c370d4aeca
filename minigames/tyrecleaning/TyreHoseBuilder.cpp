/*
 * Builds the holder with both hoses, and the icons that show the same guns in the picker.
 * BuildHoseHolder calls BuildHose once per hose type; each call makes a gun for every tool
 * variant, one jet shared by them, a painter at the point the jet is aimed at and the entrance
 * animator, and hands the working parts to the hose component. The guns' transforms are gathered
 * by variant in BuiltHoses::items, which the level passes on for the picker.
 */
#include "minigames/tyrecleaning/TyreHoseBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>

#include "engine/anim/Animator.h"
#include "engine/math/Color.h"
#include "engine/paint/Painter.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "minigames/shared/scene/ToolIcon.h"
#include "minigames/shared/scene/StageKit.h"
#include "minigames/shared/scene/ToolEntrance.h"
#include "minigames/tyrecleaning/TierCleaningHoses.h"

namespace game::tyrecleaning {

using engine::Color;
using engine::ObjectBuilder;
using engine::Vector3;
namespace P = engine::Primitives;

namespace {

struct GunLook {
    Color body;
    Color trim;
};

// 0 free: sunny yellow; 1 bought: coral with white; 2 rewarded: violet with gold.
const std::array<GunLook, kToolVariantCount> kGuns{{
    {{1.0f, 0.80f, 0.10f}, {0.22f, 0.23f, 0.27f}},
    {{1.0f, 0.42f, 0.36f}, {0.97f, 0.97f, 0.98f}},
    {{0.62f, 0.30f, 0.95f}, {1.0f, 0.80f, 0.22f}},
}};

const Color kFoamWhite{0.98f, 0.97f, 1.0f};
const Color kWaterBlue{0.55f, 0.82f, 1.0f, 0.85f};
// Used both for the content's start height and for the entrance animation, which have to agree or
// the hose would jump.
constexpr float kHiddenDrop = -2.4f;  // how far below its place the content waits
constexpr float kMuzzle = 0.6f;       // the guns' muzzle, ahead of the grip along the aim

// The speeds are derived from the reach so that the jet ends about where the painter paints. A
// reach of 1.2 gives 4 to 5 units per second, which over lives of 0.22 to 0.3 s carries drops
// between 0.88 and 1.5 units.
engine::ParticleSystem& AddJet(ObjectBuilder& b, bool foam, float reach) {
    auto& system = b.Get().AddComponent<engine::ParticleSystem>();
    engine::MainModule& main = system.Main();
    main.loop = true;
    main.startLifetime = engine::MinMaxCurve(0.22f, 0.3f);
    main.startSpeed = engine::MinMaxCurve(reach / 0.3f, reach / 0.24f);
    main.startSize = foam ? engine::MinMaxCurve(0.07f, 0.16f) : engine::MinMaxCurve(0.04f, 0.09f);
    main.startColor = foam ? engine::MinMaxGradient(kFoamWhite, Color(1.0f, 0.90f, 0.96f))
                           : engine::MinMaxGradient(kWaterBlue, Color(0.85f, 0.95f, 1.0f, 0.8f));
    main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    main.maxParticles = 200;
    system.Emission().rateOverTime = foam ? 120.0f : 180.0f;
    system.Emission().enabled = false;
    engine::ShapeModule& shape = system.Shape();
    shape.shapeType = engine::ParticleSystemShapeType::Cone;
    shape.radius = 0.03f;
    shape.angle = foam ? 9.0f : 5.0f;
    return system;
}

engine::ParticleSystem& AddBubbles(ObjectBuilder& b) {
    auto& system = b.Get().AddComponent<engine::ParticleSystem>();
    engine::MainModule& main = system.Main();
    main.loop = true;
    main.startLifetime = engine::MinMaxCurve(0.7f, 1.2f);
    main.startSpeed = engine::MinMaxCurve(0.05f, 0.3f);
    main.startSize = engine::MinMaxCurve(0.05f, 0.13f);
    main.startColor = engine::MinMaxGradient(kFoamWhite, Color(0.85f, 0.93f, 1.0f));
    main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    main.maxParticles = 120;
    system.Emission().rateOverTime = 45.0f;
    // Off at first; SetBubbles switches it with the work of the foam hose.
    system.Emission().enabled = false;
    system.Shape().shapeType = engine::ParticleSystemShapeType::Sphere;
    system.Shape().radius = 0.22f;
    return system;
}

// One gun along its +z: body, handle, barrel and the stage's attachment; the jet at the muzzle.
engine::GameObject& BuildGun(ObjectBuilder& content, int variant, bool foam) {
    // The variant has to lie in 0 to kToolVariantCount - 1, which the loop in BuildHose ensures.
    const GunLook& look = kGuns[static_cast<std::size_t>(variant)];
    engine::GameObject* gun = nullptr;
    content.Child("Gun_" + std::to_string(variant), [&](ObjectBuilder& g) {
        gun = &g.Get();
        g.Child("Body", [&](ObjectBuilder& b) {
            b.At({0.0f, 0.0f, -0.12f}).Apply(stage::Shape(P::RoundedBox({0.17f, 0.22f, 0.36f}, 0.06f), look.body, 0.5f));
        });
        g.Child("Handle", [&](ObjectBuilder& b) {
            b.At({0.0f, -0.22f, -0.22f}).Euler({18.0f, 0.0f, 0.0f})
                .Apply(stage::Shape(P::RoundedBox({0.12f, 0.32f, 0.14f}, 0.05f), look.trim, 0.35f));
        });
        g.Child("Hose", [&](ObjectBuilder& b) {
            b.At({0.0f, -0.85f, -0.36f}).Euler({12.0f, 0.0f, 0.0f})
                .Apply(stage::Shape(P::Capsule(0.045f, 1.1f, 16, 4), Color(0.18f, 0.20f, 0.24f), 0.3f));
        });
        g.Child("Barrel", [&](ObjectBuilder& b) {
            // Both barrels lead to just short of kMuzzle at 0.6: the foam gun through the cannon
            // and a cap ending at 0.58, the water gun through a tip ending at 0.595. A change in
            // length has to keep the shared jet outside them.
            b.At({0.0f, 0.02f, foam ? 0.16f : 0.26f}).Euler({90.0f, 0.0f, 0.0f})
                .Apply(stage::Shape(P::Cylinder(0.04f, foam ? 0.34f : 0.6f, 16), look.trim, 0.6f));
        });
        if (foam) {
            // The foam cannon: a wide white bottle on the barrel, a coloured cap at its mouth.
            g.Child("Cannon", [&](ObjectBuilder& b) {
                b.At({0.0f, 0.02f, 0.38f}).Euler({90.0f, 0.0f, 0.0f})
                    .Apply(stage::Shape(P::Capsule(0.1f, 0.3f, 20, 4), Color(0.96f, 0.97f, 1.0f), 0.7f));
            });
            g.Child("Cap", [&](ObjectBuilder& b) {
                b.At({0.0f, 0.02f, 0.55f}).Euler({90.0f, 0.0f, 0.0f})
                    .Apply(stage::Shape(P::Cylinder(0.06f, 0.06f, 16), look.body, 0.5f));
            });
        } else {
            g.Child("Tip", [&](ObjectBuilder& b) {
                b.At({0.0f, 0.02f, 0.57f}).Euler({90.0f, 0.0f, 0.0f})
                    .Apply(stage::Shape(P::Cylinder(0.055f, 0.05f, 16), look.body, 0.5f));
            });
        }
        // Variant 0 shows until the picker applies the stored statuses.
        g.Active(variant == 0);
    });
    return *gun;
}

// Appends one gun per variant to items, which points at the first of kToolVariantCount lists, so
// the lists grow with each call. The foam flag has to match the Hose type, as it picks the gun,
// jet and paint mode while the type decides on the bubbles.
template <class Hose>
Hose& BuildHose(ObjectBuilder& holder, const char* name, bool foam, const HoseLayout& layout,
                std::vector<engine::Ref<engine::Transform>>* items) {
    Hose* hose = nullptr;
    holder.Child(name, [&](ObjectBuilder& h) {
        hose = &h.Get().AddComponent<Hose>();
        const Vector3 aim = layout.paintOffset;
        // Turns the aim's height and depth into a pitch in degrees; an offset of (0, 1, 1) gives
        // -45, negative because a positive turn about x would dip the gun's +z.
        const float pitch = -std::atan2(aim.y, aim.z) * 180.0f / engine::Mathf::PI;
        h.Child("Content", [&](ObjectBuilder& content) {
            content.At({0.0f, kHiddenDrop, 0.0f});
            hose->SetContent(content.Get());
            content.Child("Aim", [&](ObjectBuilder& a) {
                a.Euler({pitch, 0.0f, 0.0f});
                for (int v = 0; v < kToolVariantCount; ++v)
                    items[v].emplace_back(BuildGun(a, v, foam).transform());
                // One jet at the muzzle, which every variant's gun shares.
                a.Child("Spray", [&](ObjectBuilder& b) {
                    b.At({0.0f, 0.02f, kMuzzle});
                    // The particles start at the muzzle, so its distance is taken off: an offset
                    // 1.8 long leaves a reach of 1.2.
                    hose->SetFlowParticle(AddJet(b, foam, aim.Magnitude() - kMuzzle));
                });
            });
            content.Active(false);
        });
        // A sibling of the content and not its child, so the entrance movement does not carry the
        // brush away from the paint offset.
        h.Child("Painter", [&](ObjectBuilder& p) {
            p.At(layout.paintOffset);
            p.With<engine::Painter>([&](engine::Painter& painter) {
                painter.SetRadius(kBrushRadius);
                if (foam) {
                    painter.SetMode(engine::BlendMode::Replace);
                    painter.SetColor(kFoamWhite);
                    painter.SetHardness(0.45f);
                } else {
                    // This mode gets no colour, as water brings the clean face back and does not
                    // cover it.
                    painter.SetMode(engine::BlendMode::Restore);
                    painter.SetHardness(0.55f);
                }
            });
            hose->SetPainter(p.Get());
            p.Active(false);
        });
        h.With<engine::Animator>([&](engine::Animator& anim) {
            // The name has to match the child built above, because the animation finds its target
            // by it.
            anim.SetController(stage::MakeToolEntranceController("Content", kHiddenDrop));
            hose->SetAnimator(anim);
        });
        // SetBalloonFoams exists in the foam hose alone; a plain if would not compile for the
        // water hose.
        if constexpr (std::is_same_v<Hose, TierCleaningFoamerBehaviour>) {
            h.Child("Bubbles", [&](ObjectBuilder& b) {
                b.At(layout.paintOffset + Vector3(0.0f, 0.0f, -0.1f));
                hose->SetBalloonFoams(AddBubbles(b));
            });
        }
    });
    return *hose;
}

}  // namespace

BuiltHoses BuildHoseHolder(ObjectBuilder& level, const HoseLayout& layout) {
    BuiltHoses out;
    level.Child("HoseHolder", [&](ObjectBuilder& h) {
        h.At(layout.home);
        auto& holder = h.Get().AddComponent<TierCleaningHoseController>();
        holder.Box = layout.box;
        auto& foam = BuildHose<TierCleaningFoamerBehaviour>(h, "FoamHose", true, layout, out.items.data());
        auto& water = BuildHose<TierCleaningWatererBehaviour>(h, "WaterHose", false, layout, out.items.data());
        // The order is the stage index that SetHoseType takes: 0 foam, 1 water.
        holder.SetHoses({engine::Ref<HoseBehaviourBase>(foam), engine::Ref<HoseBehaviourBase>(water)});
        out.holder = &holder;
    });
    return out;
}

}  // namespace game::tyrecleaning

namespace game::tyrecleaning {

// The clamp keeps the colour lookup in range: with three variants, 5 takes the look of 2 and -1
// that of 0.
std::shared_ptr<const engine::Sprite> MakeHoseIcon(int variant) {
    const GunLook& look = kGuns[static_cast<std::size_t>(std::clamp(variant, 0, kToolVariantCount - 1))];
    return stage::PaintToolIcon("TyreHoseIcon" + std::to_string(variant),
                                {{{0.34f, 0.52f}, {0.26f, 0.22f}, 0.07f, look.trim},
                                 {{0.50f, 0.62f}, {0.86f, 0.68f}, 0.035f, look.trim},
                                 {{0.60f, 0.66f}, {0.76f, 0.69f}, 0.07f, kFoamWhite},
                                 {{0.30f, 0.60f}, {0.52f, 0.60f}, 0.11f, look.body}});
}

}  // namespace game::tyrecleaning
