/*
 * Builds the sucker tool in a level and draws the matching picker icons. Both take their colours
 * and rim size from one table of looks, so a change there reaches the model and its icon together.
 * BuildSucker creates the target, the models and the painter first and then hands them to the
 * controller, which needs them all.
 */
#include "minigames/teddybear/TeddyBearTools.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Primitives.h"
#include "minigames/shared/scene/DirtyFloor.h"
#include "minigames/shared/scene/StageKit.h"
#include "minigames/shared/scene/ToolIcon.h"
#include "minigames/teddybear/SuckerToolController.h"

namespace game::teddybear {

using engine::Color;
using engine::ObjectBuilder;
using engine::Vector3;
namespace P = engine::Primitives;

namespace {

// Colours and size of one variant. The rim radius also sets the cup's base, so the two meet at any
// size.
struct SuckerLook {
    Color cup;
    Color rim;
    Color grip;
    float rimRadius;
};

const std::array<SuckerLook, kSuckerVariantCount> kLooks{{
    {{0.30f, 0.84f, 0.72f}, {1.0f, 1.0f, 1.0f}, {0.97f, 0.97f, 0.98f}, 0.24f},
    {{1.0f, 0.80f, 0.10f}, {0.22f, 0.23f, 0.27f}, {0.22f, 0.23f, 0.27f}, 0.30f},
    {{0.64f, 0.30f, 0.95f}, {1.0f, 0.80f, 0.22f}, {0.88f, 0.72f, 1.0f}, 0.24f},
}};

// Out-of-range variants take the nearest look instead of reading past the table: -1 gives look 0
// and 7 gives look 2.
const SuckerLook& LookOf(int variant) {
    return kLooks[static_cast<std::size_t>(std::clamp(variant, 0, kSuckerVariantCount - 1))];
}

void SuckerModel(ObjectBuilder& m, const SuckerLook& look) {
    m.Child("Rim", [&](ObjectBuilder& b) {
        b.Apply(stage::Shape(P::Torus(look.rimRadius, 0.045f, 32, 10), look.rim, 0.5f));
    });
    m.Child("Cup", [&](ObjectBuilder& b) {
        b.At({0.0f, 0.16f, 0.0f}).Apply(stage::Shape(P::Cone(look.rimRadius, 0.32f, 32), look.cup, 0.5f));
    });
    // Neck and grip share the same tilt, and the grip's centre sits further up and towards
    // negative z, so they read as one handle leaning to the player's side.
    m.Child("Neck", [&](ObjectBuilder& b) {
        b.At({0.0f, 0.42f, -0.06f}).Euler({-25.0f, 0.0f, 0.0f})
            .Apply(stage::Shape(P::Cylinder(0.06f, 0.36f, 20), look.cup, 0.5f));
    });
    m.Child("Grip", [&](ObjectBuilder& b) {
        b.At({0.0f, 0.72f, -0.22f}).Euler({-25.0f, 0.0f, 0.0f})
            .Apply(stage::Shape(P::Capsule(0.085f, 0.42f, 20, 6), look.grip, 0.35f));
    });
}

}  // namespace

// Appends the variant models to the caller's list in variant order; the list should come in empty
// if its indices are to equal the variants. The returned reference relies on the builder callbacks
// running during the Child and With calls, which set the controller before it is dereferenced.
SuckerToolController& BuildSucker(ObjectBuilder& level, const SuckerArea& area,
                                  std::vector<engine::Ref<engine::GameObject>>& models) {
    SuckerToolController* controller = nullptr;
    level.Child(kSuckerName, [&](ObjectBuilder& tool) {
        engine::Ref<engine::Transform> target;
        engine::Ref<engine::GameObject> model, paint;
        tool.Child("Target", [&](ObjectBuilder& b) {
            b.At(area.start);
            target = engine::Ref<engine::Transform>(b.transform());
        });
        tool.Child("Model", [&](ObjectBuilder& m) {
            m.At(area.start);
            model = engine::Ref<engine::GameObject>(m.Get());
            for (int variant = 0; variant < kSuckerVariantCount; ++variant) {
                m.Child("Sucker_" + std::to_string(variant), [&](ObjectBuilder& v) {
                    SuckerModel(v, LookOf(variant));
                    models.emplace_back(v.Get());
                    v.Active(false);
                });
            }
            m.Child("PaintObject", [&](ObjectBuilder& p) {
                // The painter is a child of the model, so its height is given relative to the
                // model's. With start.y = 1.5 and paintHeight = 1.1 the offset is -0.4, which puts
                // the brush at 1.1 while the model stays at 1.5.
                p.At({0.0f, area.paintHeight - area.start.y, 0.0f});
                stage::AddRestorePainter(p, area.brushRadius, 0.75f);
                paint = engine::Ref<engine::GameObject>(p.Get());
                p.Active(false);
            });
        });
        tool.With<SuckerToolController>([&](SuckerToolController& c) {
            c.SetTarget(target);
            c.CharacterModel = model;
            c.SetBounds(area.xMin, area.xMax, area.zMin, area.zMax);
            c.SetPaintObject(paint);
            controller = &c;
        });
    });
    return *controller;
}

std::shared_ptr<const engine::Sprite> MakeSuckerIcon(int variant) {
    const SuckerLook& look = LookOf(variant);
    // Half the model's rim radius, in icon units: 0.24 gives 0.12 and the wide 0.30 gives 0.15, so
    // the wide sucker also looks wider in the strip.
    const float rim = look.rimRadius * 0.5f;
    // The grip and the two cup strokes share end points, which makes one continuous diagonal tool;
    // the rim stroke crosses its lower end.
    return stage::PaintToolIcon("SuckerIcon" + std::to_string(variant),
                                {
                                    {{0.62f, 0.62f}, {0.80f, 0.84f}, 0.07f, look.grip},
                                    {{0.46f, 0.44f}, {0.62f, 0.62f}, 0.045f, look.cup},
                                    {{0.30f, 0.30f}, {0.46f, 0.44f}, rim, look.cup},
                                    {{0.22f, 0.36f}, {0.36f, 0.22f}, 0.04f, look.rim},
                                });
}

}  // namespace game::teddybear
