/*
 * Builds the two glass-cleaning tools under one movable holder, a spray bottle and a squeegee, and
 * paints the tool picker's icon. BuildToolHolder creates the controllers, hangs meshes, painters
 * and animators below them and hands these over through setters, so the nesting decides what
 * slides, turns or stays put together. BuildBottle and BuildSqueegee add one mesh set per variant,
 * coloured from kLooks, and their transforms are collected in pieces by variant index. The tools
 * start lowered, with their content, painters and mist emission off.
 */
#include "minigames/glasscleaning/GlassToolBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/paint/Painter.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "minigames/shared/scene/ToolIcon.h"
#include "minigames/shared/scene/StageKit.h"
#include "minigames/shared/scene/ToolEntrance.h"

namespace game::glasscleaning {

using engine::Color;
using engine::ObjectBuilder;
using engine::Vector3;
namespace P = engine::Primitives;

namespace {

// Both tools of a variant take their colours from the same entry, so bottle and squeegee look like
// one set.
struct ToolLook {
    Color body;  // the bottle's liquid and the squeegee's channel
    Color head;  // the trigger head and the handle
};

// 0 free: mint with white; 1 bought: sunny yellow with coral; 2 rewarded: violet with gold.
const std::array<ToolLook, kToolVariantCount> kLooks{{
    {{0.30f, 0.88f, 0.70f}, {0.97f, 0.97f, 0.98f}},
    {{1.0f, 0.82f, 0.15f}, {1.0f, 0.45f, 0.38f}},
    {{0.62f, 0.32f, 0.95f}, {1.0f, 0.80f, 0.22f}},
}};
// Foam colour that the spray painter writes onto the pane; the wiping painter sets no colour.
const Color kCleaner{0.90f, 0.96f, 1.0f};
// Height at which both Content nodes start. The entrance controllers get the same value, so the
// built pose and the animation must keep sharing it. With the default home at y -0.3, Content
// starts at y -2.9.
constexpr float kDrop = -2.6f;

// Returns the bottle's object, which the lambda stores while Child runs, so Child has to call it
// before returning. The variant indexes kLooks directly, so callers pass 0 to 2.
engine::GameObject& BuildBottle(ObjectBuilder& tilt, int variant) {
    const ToolLook& look = kLooks[static_cast<std::size_t>(variant)];
    engine::GameObject* bottle = nullptr;
    tilt.Child("Bottle_" + std::to_string(variant), [&](ObjectBuilder& b) {
        bottle = &b.Get();
        b.Child("Body", [&](ObjectBuilder& s) {
            s.At({0.0f, -0.42f, -0.05f}).Apply(stage::Shape(P::Capsule(0.16f, 0.62f, 24, 6), look.body, 0.7f));
        });
        // Neighbouring parts overlap a little to leave no gap: the neck reaches from y -0.13 to
        // -0.03 and the head begins at y -0.04.
        b.Child("Neck", [&](ObjectBuilder& s) {
            s.At({0.0f, -0.08f, -0.05f}).Apply(stage::Shape(P::Cylinder(0.07f, 0.1f, 16), look.head, 0.5f));
        });
        b.Child("Head", [&](ObjectBuilder& s) {
            s.At({0.0f, 0.04f, 0.0f}).Apply(stage::Shape(P::RoundedBox({0.14f, 0.16f, 0.3f}, 0.05f), look.head, 0.5f));
        });
        // The quarter turn lays the upright cylinder along z, from 0.14 to 0.20, so its tip meets
        // the mist node at z 0.2.
        b.Child("Nozzle", [&](ObjectBuilder& s) {
            s.At({0.0f, 0.06f, 0.17f}).Euler({90.0f, 0.0f, 0.0f})
                .Apply(stage::Shape(P::Cylinder(0.03f, 0.06f, 12), Color(0.25f, 0.27f, 0.32f), 0.4f));
        });
        b.Child("Trigger", [&](ObjectBuilder& s) {
            s.At({0.0f, -0.07f, 0.11f}).Euler({-15.0f, 0.0f, 0.0f})
                .Apply(stage::Shape(P::RoundedBox({0.05f, 0.14f, 0.04f}, 0.015f), look.head, 0.4f));
        });
        // Only variant 0 starts visible; the others are reached through the transforms in
        // BuiltTools::pieces.
        b.Active(variant == 0);
    });
    return *bottle;
}

engine::GameObject& BuildSqueegee(ObjectBuilder& blade, int variant) {
    const ToolLook& look = kLooks[static_cast<std::size_t>(variant)];
    engine::GameObject* squeegee = nullptr;
    // In the blade's frame: x along the rubber, y toward the camera, z the way it moves.
    blade.Child("Squeegee_" + std::to_string(variant), [&](ObjectBuilder& s) {
        squeegee = &s.Get();
        // The rubber's underside lies at y 0, the blade's origin, so bladeOffset measures to the
        // wiping edge. The channel starts at y 0.05 and covers the rubber's top.
        s.Child("Rubber", [&](ObjectBuilder& b) {
            b.At({0.0f, 0.03f, 0.0f}).Apply(stage::Shape(P::RoundedBox({0.86f, 0.06f, 0.05f}, 0.02f), Color(0.16f, 0.17f, 0.2f), 0.2f));
        });
        s.Child("Channel", [&](ObjectBuilder& b) {
            b.At({0.0f, 0.1f, 0.0f}).Apply(stage::Shape(P::RoundedBox({0.92f, 0.1f, 0.12f}, 0.035f), look.body, 0.6f));
        });
        s.Child("Handle", [&](ObjectBuilder& b) {
            b.At({0.0f, 0.42f, -0.12f}).Euler({-20.0f, 0.0f, 0.0f})
                .Apply(stage::Shape(P::Capsule(0.05f, 0.62f, 16, 4), look.head, 0.5f));
        });
        s.Active(variant == 0);
    });
    return *squeegee;
}

// Adds a narrow cone of droplets sized to cover `reach`, the distance from the mist node to the
// sprayed spot. It must be above zero, as the speeds are derived from it.
engine::ParticleSystem& AddMist(ObjectBuilder& b, float reach) {
    auto& system = b.Get().AddComponent<engine::ParticleSystem>();
    engine::MainModule& main = system.Main();
    main.startLifetime = engine::MinMaxCurve(0.25f, 0.32f);
    // The slowest speed covers the reach in the longest life and the fastest in the shortest. For
    // a reach of 1.42 that gives about 4.4 to 5.7 units per second.
    main.startSpeed = engine::MinMaxCurve(reach / 0.32f, reach / 0.25f);
    main.startSize = engine::MinMaxCurve(0.05f, 0.12f);
    main.startColor = engine::MinMaxGradient(Color(0.80f, 0.92f, 1.0f, 0.85f), Color(1.0f, 1.0f, 1.0f, 0.9f));
    // In world space, droplets already in the air keep their path when the bottle moves or turns.
    main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    // At 260 droplets a second living at most 0.32 s, about 83 exist at once, so the cap leaves
    // room.
    main.maxParticles = 150;
    system.Emission().rateOverTime = 260.0f;
    system.Emission().enabled = false;
    system.Shape().shapeType = engine::ParticleSystemShapeType::Cone;
    system.Shape().radius = 0.02f;
    system.Shape().angle = 14.0f;
    return system;
}

// Spraying lays kCleaner over the grime with a soft edge; wiping restores toward the clean pane
// with a harder one and leaves colour and opacity at the painter's own values.
void AddPainter(ObjectBuilder& p, float radius, bool spray) {
    p.With<engine::Painter>([&](engine::Painter& painter) {
        painter.SetRadius(radius);
        if (spray) {
            painter.SetMode(engine::BlendMode::Replace);
            painter.SetColor(kCleaner);
            painter.SetHardness(0.3f);
            painter.SetOpacity(0.9f);
        } else {
            painter.SetMode(engine::BlendMode::Restore);
            painter.SetHardness(0.7f);
        }
    });
}

}  // namespace

BuiltTools BuildToolHolder(ObjectBuilder& scene, const ToolLayout& layout) {
    BuiltTools out;
    scene.Child("ToolHolder", [&](ObjectBuilder& h) {
        h.At(layout.home);
        auto& holder = h.Get().AddComponent<GlassCleaningInstrumentController>();
        // Spray box first, wipe box second, the same order as the instruments handed over at the
        // end.
        holder.SetClampDatas({layout.sprayBox, layout.wipeBox});
        GlassCleaning_FisfisController* bottle = nullptr;
        GlassCleaning_CekcekController* squeegee = nullptr;
        h.Child("SprayBottle", [&](ObjectBuilder& tool) {
            bottle = &tool.Get().AddComponent<GlassCleaning_FisfisController>();
            bottle->_rotationClampL = 12.0f;
            bottle->_rotationClampR = -12.0f;
            tool.Child("Content", [&](ObjectBuilder& content) {
                content.At({0.0f, kDrop, 0.0f});
                bottle->SetContent(content.Get());
                content.Child("Turn", [&](ObjectBuilder& turn) {
                    bottle->SetRotationObject(turn.transform());
                    const Vector3 aim = layout.sprayOffset;
                    turn.Child("Tilt", [&](ObjectBuilder& tilt) {
                        // Pitches the bottle so its forward axis points at the sprayed spot. With
                        // the default offset, atan2(0.6, 1.5) is about 21.8 degrees, negated
                        // because a negative turn about x raises the forward axis.
                        tilt.Euler({-std::atan2(aim.y, aim.z) * 180.0f / engine::Mathf::PI, 0.0f, 0.0f});
                        for (int v = 0; v < kToolVariantCount; ++v)
                            out.pieces[static_cast<std::size_t>(v)].emplace_back(BuildBottle(tilt, v).transform());
                        tilt.Child("Spray", [&](ObjectBuilder& mist) {
                            mist.At({0.0f, 0.06f, 0.2f});
                            // The node already sits 0.2 ahead along the aim, so that part is taken
                            // off: 1.62 - 0.2 = 1.42 by default.
                            bottle->SetSprayParticles(AddMist(mist, aim.Magnitude() - 0.2f));
                        });
                    });
                });
                content.Active(false);
            });
            // This painter hangs on the tool, not on Content, so neither the entrance slide nor
            // the bottle's turn shifts the sprayed spot. By default it lands at z -1.5 + 1.5 = 0.
            tool.Child("Painter", [&](ObjectBuilder& p) {
                p.At(layout.sprayOffset);
                AddPainter(p, layout.sprayRadius, true);
                bottle->SetPainter(p.Get());
                p.Active(false);
            });
            tool.With<engine::Animator>([&](engine::Animator& anim) {
                // The controller finds the node by the name "Content", so renaming that child
                // means changing this string too.
                anim.SetController(stage::MakeToolEntranceController("Content", kDrop, {"Play", "Stop"}));
                bottle->SetActivationAnim(anim);
            });
        });
        h.Child("Squeegee", [&](ObjectBuilder& tool) {
            squeegee = &tool.Get().AddComponent<GlassCleaning_CekcekController>();
            tool.Child("Content", [&](ObjectBuilder& content) {
                content.At({0.0f, kDrop, 0.0f});
                squeegee->SetContent(content.Get());
                content.Child("Blade", [&](ObjectBuilder& blade) {
                    // The turn points the blade's y at the camera and its z upward, the frame
                    // BuildSqueegee models in.
                    blade.At(layout.bladeOffset).Euler({-90.0f, 0.0f, 0.0f});  // moving up, facing the camera
                    squeegee->SetRotateElement(blade.transform());
                    // Bottles were added first, so pieces[v] holds the bottle and then the
                    // squeegee of variant v.
                    for (int v = 0; v < kToolVariantCount; ++v)
                        out.pieces[static_cast<std::size_t>(v)].emplace_back(BuildSqueegee(blade, v).transform());
                });
                // A sibling of Blade, so it slides in with Content but does not take on the
                // blade's rotation.
                content.Child("Painter", [&](ObjectBuilder& p) {
                    p.At(layout.bladeOffset);
                    AddPainter(p, layout.bladeRadius, false);
                    squeegee->SetPainter(p.Get());
                    p.Active(false);
                });
                content.Active(false);
            });
            tool.With<engine::Animator>([&](engine::Animator& anim) {
                anim.SetController(stage::MakeToolEntranceController("Content", kDrop));
                squeegee->SetActivationAnim(anim);
            });
        });
        // Both pointers are filled by the child lambdas above, so this has to come after them.
        holder.SetInstruments({engine::Ref<GlassCleaningInstrumentBase>(*bottle),
                               engine::Ref<GlassCleaningInstrumentBase>(*squeegee)});
        out.holder = &holder;
    });
    return out;
}

std::shared_ptr<const engine::Sprite> MakeBottleIcon(int variant) {
    // Out-of-range variants take the nearest look: -1 gets the colours of 0, and 5 those of 2.
    const ToolLook& look = kLooks[static_cast<std::size_t>(std::clamp(variant, 0, kToolVariantCount - 1))];
    return stage::PaintToolIcon("GlassBottleIcon" + std::to_string(variant),
                                {{{0.40f, 0.74f}, {0.66f, 0.74f}, 0.07f, look.head},
                                 {{0.45f, 0.55f}, {0.45f, 0.70f}, 0.05f, look.head},
                                 {{0.45f, 0.22f}, {0.45f, 0.52f}, 0.15f, look.body}});
}

}  // namespace game::glasscleaning
