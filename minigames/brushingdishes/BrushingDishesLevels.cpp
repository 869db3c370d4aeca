/*
 * Builds one level per call of BuildLevel from a small table of shapes, colours and sizes, and
 * wires its parts into the level's manager. The dish comes first, because building its dirt layer
 * yields the change counter and the number of dirty texels from which the brush's threshold is
 * computed. The brush then receives the dish, and the manager receives references to both and to
 * the two effects. The helpers fill local pointers inside Child callbacks and use them right
 * afterwards, so the construction depends on Child running its callback before it returns.
 */
#include "minigames/brushingdishes/BrushingDishesLevels.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/paint/Painter.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "minigames/brushingdishes/BrushController.h"
#include "minigames/brushingdishes/BrushTools.h"
#include "minigames/brushingdishes/BrushingDishesLevelManager.h"
#include "minigames/brushingdishes/DishBehaviour.h"
#include "minigames/shared/scene/DirtyMesh.h"
#include "minigames/shared/scene/Lathe.h"
#include "minigames/shared/scene/SparkleBurst.h"
#include "minigames/shared/scene/StageKit.h"

namespace game::brushingdishes {

using engine::Color;
using engine::ObjectBuilder;
using engine::Vector2;
using engine::Vector3;

namespace {

// Cast to int where the dirt layer is built, so a fraction such as 12.5 would be cut to 12.
constexpr float kCleanTolerance = 12.0f;
constexpr float kPainterRadius = 0.3f;
// Where the dish waits before it slides in, and where it is lifted to be rinsed.
const Vector3 kDishStart{-4.0f, kDishPlace.y, kDishPlace.z};
// With kDishPlace at (0, 0.05, 0.3) this comes to (0, 0.95, 0.4). It is derived, so moving
// kDishPlace moves the lift with it.
const Vector3 kDishLift = kDishPlace + Vector3(0.0f, 0.9f, 0.1f);

// The measurements in which the two dishes differ; BuildDish and BuildBrush read them and hold no
// per-dish numbers except for the rim band and the handles. Profile points are (radius, height)
// pairs, turned around the dish's axis by Lathe.
struct DishLayout {
    std::string name;
    // Starts and ends at radius 0, so the turned surface has no hole at the axis.
    std::vector<Vector2> body;     // the whole dish, outward over its face, back under it
    // Has to follow the body's upper side at a small gap: if the two coincided they would flicker,
    // and if it lay lower the body would hide the dirt.
    std::vector<Vector2> face;     // the dirt layer, just over the face
    Color color;                   // the clean dish
    float gloss;
    // Its name and its region (where) stay unset in the layouts; BuildDish fills them in on a
    // copy.
    stage::DirtLook dirt;
    float grimeRadius;             // share of the face's radius the grime reaches
    float brushHeight;             // the bristles' tips above the dish's place
    float box;                     // half extent of the brush's box, around the dish's centre
    bool handles;
};

DishLayout Pot() {
    DishLayout d;
    d.name = "Pot";
    d.body = {{0.0f, 0.03f}, {0.84f, 0.03f}, {0.86f, 0.05f}, {0.88f, 0.5f}, {0.93f, 0.54f},
              {0.97f, 0.5f}, {0.95f, 0.06f}, {0.9f, 0.0f},  {0.0f, 0.0f}};
    // The gap of 0.004 goes upward on the bottom (0.034 over 0.03) and inward on the wall (0.876
    // inside 0.88). The layer ends at height 0.5, below the rim's 0.54, so the rim carries no
    // dirt.
    d.face = {{0.0f, 0.034f}, {0.836f, 0.034f}, {0.856f, 0.05f}, {0.876f, 0.5f}};
    d.color = Color(0.80f, 0.85f, 0.92f);
    d.gloss = 0.55f;
    // Copies the colour set above, so the order matters: a wiped spot has to match the bare body
    // around it.
    d.dirt.clean = d.color;
    d.dirt.dirtDark = Color(0.22f, 0.14f, 0.08f);
    d.dirt.dirtLight = Color(0.45f, 0.30f, 0.16f);
    d.dirt.coverage = 0.7f;
    d.dirt.seed = 17;
    d.grimeRadius = 0.9f;
    d.brushHeight = 0.06f;
    d.box = 0.55f;
    d.handles = true;
    return d;
}

DishLayout Plate() {
    DishLayout d;
    d.name = "Plate";
    d.body = {{0.0f, 0.05f},  {0.5f, 0.05f},  {0.72f, 0.1f}, {0.8f, 0.115f},
              {0.82f, 0.1f}, {0.78f, 0.07f}, {0.5f, 0.0f},  {0.0f, 0.0f}};
    // The plate is nearly flat, so the same points are just raised by 0.004, out to its highest
    // ring at radius 0.8.
    d.face = {{0.0f, 0.054f}, {0.5f, 0.054f}, {0.72f, 0.104f}, {0.8f, 0.119f}};
    d.color = Color(0.98f, 0.98f, 0.97f);
    d.gloss = 0.6f;
    d.dirt.clean = d.color;
    d.dirt.dirtDark = Color(0.72f, 0.24f, 0.12f);
    d.dirt.dirtLight = Color(0.88f, 0.52f, 0.26f);
    d.dirt.coverage = 0.55f;
    d.dirt.seed = 23;
    d.grimeRadius = 0.92f;
    d.brushHeight = 0.08f;
    d.box = 0.6f;
    d.handles = false;
    return d;
}

// The dish's clean animation: a hop with a full turn, then the event that ends the game.
std::shared_ptr<engine::AnimatorController> CleanController() {
    using engine::AnimatedProperty;
    using engine::AnimationCurve;
    auto clean = std::make_shared<engine::AnimationClip>("Dish_Clean");
    // The keys are absolute local heights, which is why each contains kDishPlace.y: up from 0.05
    // to 0.5 at 0.35 s, down at 0.7 s, a small bounce to 0.11 and rest at 0.9 s. X and z have no
    // curve. The empty path addresses the object that carries the animator.
    clean->SetCurve("", AnimatedProperty::LocalPositionY,
                    AnimationCurve({{0.0f, kDishPlace.y}, {0.35f, kDishPlace.y + 0.45f}, {0.7f, kDishPlace.y},
                                    {0.8f, kDishPlace.y + 0.06f}, {0.9f, kDishPlace.y}}));
    clean->SetCurve("", AnimatedProperty::LocalEulerY, AnimationCurve::EaseInOut(0.0f, 0.0f, 0.7f, 360.0f));
    // Placed 0.1 s after the last height key, so the dish has come to rest before the game ends.
    // DishBehaviour compares the event's name with this same constant; without the event the
    // level's OnFinish would not be raised from here.
    clean->AddEvent(1.0f, DishBehaviour::kFinishEvent);
    auto controller = std::make_shared<engine::AnimatorController>("Dish");
    controller->AddTrigger("Clean");
    controller->AddState("Idle");
    controller->AddState("Clean", clean);
    // A repeated trigger does not restart the hop, and no transition leads out of the state.
    controller->AddAnyStateTransition("Clean").When("Clean").ToSelf(false);
    return controller;
}

// Soft white bubbles rising around the dish while it is rinsed (and the foam at the bristles).
void Bubbles(ObjectBuilder& b, float radius, float rate, float size) {
    // Turns the emitter's forward axis upward, so that the half sphere opens to the top.
    b.Euler({-90.0f, 0.0f, 0.0f});
    auto& system = b.Get().AddComponent<engine::ParticleSystem>();
    engine::MainModule& main = system.Main();
    main.loop = true;
    main.startLifetime = engine::MinMaxCurve(0.6f, 1.2f);
    main.startSpeed = engine::MinMaxCurve(0.2f, 0.7f);
    main.startSize = engine::MinMaxCurve(size * 0.5f, size);
    main.startColor = engine::MinMaxGradient(Color(1.0f, 1.0f, 1.0f, 0.9f), Color(0.78f, 0.92f, 1.0f, 0.8f));
    // Bubbles already emitted stay where they are when their emitter moves, so the foam trails
    // behind the brush and is not dragged along with it.
    main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    // Headroom over both uses: 60 per second living at most 1.2 s gives about 72 at once, and the
    // foam's 30 per second about 36.
    main.maxParticles = 120;
    system.Emission().rateOverTime = rate;
    engine::ShapeModule& shape = system.Shape();
    shape.shapeType = engine::ParticleSystemShapeType::Hemisphere;
    shape.radius = radius;
    b.Active(false);
}

// Returns the dish and, through counter and dirtyTexels, what BuildBrush needs to know about the
// dirt. Both are set in the callback of the "Dirt" child and have no meaning before this method
// has returned.
DishBehaviour& BuildDish(ObjectBuilder& level, const DishLayout& d, BrushingDishesLevelManager& manager,
                         engine::ChangeCounter*& counter, int& dirtyTexels) {
    DishBehaviour* dish = nullptr;
    level.Child(d.name, [&](ObjectBuilder& b) {
        b.At(kDishStart);
        b.Child("Body", [&](ObjectBuilder& body) {
            // The dirt layer is turned with the same 56 steps, so the facets of both surfaces line
            // up and the thin gap between them holds all the way round.
            body.Apply(stage::Shape(stage::Lathe(d.body, 56), d.color, d.gloss));
        });
        engine::GameObject* dirtObject = nullptr;
        b.Child("Dirt", [&](ObjectBuilder& dirt) {
            dirtObject = &dirt.Get();
            stage::DirtLook look = d.dirt;
            look.name = d.name + "Dirt";
            // Texture coordinates run from 0 to 1 around a centre of 0.5, so a full radius is 0.5.
            // For the pot r is 0.45: the point (0.9, 0.5) gives 0.16 < 0.2025 and is grimy, while
            // (0.97, 0.5) gives 0.2209 and stays clean. The lambda holds r by value and so does
            // not depend on this scope.
            const float r = 0.5f * d.grimeRadius;
            look.where = [r](float u, float v) { return (u - 0.5f) * (u - 0.5f) + (v - 0.5f) * (v - 0.5f) < r * r; };
            const stage::DirtyMesh mesh =
                stage::BuildDirtyMesh(dirt, stage::Lathe(d.face, 56), look, d.gloss, static_cast<int>(kCleanTolerance));
            counter = mesh.counter;
            dirtyTexels = mesh.dirtyTexels;
        });
        if (!d.handles)
            b.Child("RimBand", [&](ObjectBuilder& band) {
                // The band's centre lies just under the plate's top height of 0.115, and its tube
                // of 0.016 reaches 0.129, so it stands out above the dirt layer's 0.119.
                band.At({0.0f, 0.113f, 0.0f})
                    .Apply(stage::Shape(engine::Primitives::Torus(0.8f, 0.016f, 56, 8), Color(0.35f, 0.62f, 0.98f), 0.5f));
            });
        if (d.handles)
            for (float x : {-1.08f, 1.08f})
                b.Child("Handle", [&](ObjectBuilder& h) {
                    // The box is 0.26 wide, so its inner end lies at 1.08 - 0.13 = 0.95, slightly
                    // inside the pot's outer wall at this height (about 0.967). That leaves no gap
                    // between handle and pot.
                    h.At({x, 0.44f, 0.0f})
                        .Apply(stage::Shape(engine::Primitives::RoundedBox({0.26f, 0.08f, 0.2f}, 0.035f, 3),
                                            Color(1.0f, 0.45f, 0.38f), 0.3f));
                });
        dish = &b.Get().AddComponent<DishBehaviour>();
        // Lists the dirt child and not the body, so DeactivatePaintables leaves the clean dish
        // visible.
        dish->Paintables.emplace_back(*dirtObject);
        auto& animator = b.Get().AddComponent<engine::Animator>();
        animator.SetController(CleanController());
        dish->Animator = engine::Ref<engine::Animator>(animator);
        dish->SetLevelManager(engine::Ref<BrushingDishesLevelManager>(manager));
    });
    return *dish;
}

// Needs the results of BuildDish. The models are appended to tools in variant order, and the
// prefab pairs them with the picker's variants by that index.
BrushController& BuildBrush(ObjectBuilder& level, const DishLayout& d, DishBehaviour& dish,
                            engine::ChangeCounter& counter, int dirtyTexels, std::vector<engine::Ref<engine::GameObject>>& tools) {
    BrushController* brush = nullptr;
    level.Child("Brush", [&](ObjectBuilder& b) {
        const float y = kDishPlace.y + d.brushHeight;
        b.At({0.95f, y, kDishPlace.z - 0.55f});
        for (int variant = 0; variant < kBrushVariantCount; ++variant) tools.emplace_back(BuildBrushModel(b, variant));
        engine::GameObject* painter = nullptr;
        b.Child("BrushPainter", [&](ObjectBuilder& p) {
            painter = &p.Get();
            p.With<engine::Painter>([](engine::Painter& paint) {
                paint.SetMode(engine::BlendMode::Restore);
                paint.SetRadius(kPainterRadius);
                paint.SetHardness(0.6f);
                paint.SetOpacity(1.0f);
            });
            // Stored inactive, so merely placing the brush in the level restores nothing; the
            // controller gets the object through SetPaintObject below.
            p.Active(false);
        });
        engine::GameObject* foam = nullptr;
        b.Child("Foam", [&](ObjectBuilder& f) {
            foam = &f.Get();
            f.At({0.0f, 0.04f, 0.0f});
            Bubbles(f, 0.2f, 30.0f, 0.07f);
        });
        brush = &b.Get().AddComponent<BrushController>();
        // Despite its name this member holds the dirt layer's change counter.
        brush->Color = engine::Ref<engine::ChangeCounter>(counter);
        // Scales with the dirt that was really generated: 5000 dirty texels give 300. Changing
        // coverage or grime radius therefore needs no new number here.
        brush->PaintBias = static_cast<float>(dirtyTexels) * kCleanShare;
        brush->StepSize = 0.02f;
        brush->Smooth = 2.0f;
        brush->FinishGamePosition = Vector3(1.6f, y, kDishPlace.z - 0.6f);
        // The box is centred on the dish's place, so for the pot x runs from -0.55 to 0.55 and z
        // from -0.25 to 0.85. The brush's starting x of 0.95 lies outside it, beside the dish's
        // centre.
        brush->MinX = kDishPlace.x - d.box;
        brush->MaxX = kDishPlace.x + d.box;
        brush->MinZ = kDishPlace.z - d.box;
        brush->MaxZ = kDishPlace.z + d.box;
        brush->SetPaintObject(engine::Ref<engine::GameObject>(*painter));
        brush->SetBrushingEffect(engine::Ref<engine::GameObject>(*foam));
        brush->SetDish(engine::Ref<DishBehaviour>(dish));
    });
    return *brush;
}

}  // namespace

// Index 0 gives the pot and other values the plate, and the index also picks the name's last
// letter. It is meant to run from 0 to kLevelCount - 1; an index of 2 would build a second plate
// called "Level_Pc".
BrushingDishesLevelManager& BuildLevel(ObjectBuilder& levels, int index) {
    const DishLayout layout = index == 0 ? Pot() : Plate();
    BrushingDishesLevelManager* manager = nullptr;
    levels.Child("Level_P" + std::string(1, static_cast<char>('a' + index)), [&](ObjectBuilder& level) {
        manager = &level.Get().AddComponent<BrushingDishesLevelManager>();
        level.Child("DishPlace", [&](ObjectBuilder& p) {
            p.At(kDishPlace);
            manager->DishTransform = engine::Ref<engine::Transform>(p.transform());
        });
        engine::Transform* lift = nullptr;
        level.Child("LiftPlace", [&](ObjectBuilder& p) {
            p.At(kDishLift);
            lift = &p.transform();
        });
        engine::ChangeCounter* counter = nullptr;
        int dirtyTexels = 0;
        // Has to run before BuildBrush, which dereferences the counter set here.
        DishBehaviour& dish = BuildDish(level, layout, *manager, counter, dirtyTexels);
        dish.SetTargetTransform(engine::Ref<engine::Transform>(*lift));
        manager->Dish = engine::Ref<DishBehaviour>(dish);
        manager->BrushController =
            engine::Ref<BrushController>(BuildBrush(level, layout, dish, *counter, dirtyTexels, manager->Tools));
        level.Child("Bubbles", [&](ObjectBuilder& b) {
            b.At(kDishPlace + Vector3(0.0f, 0.1f, 0.0f));
            Bubbles(b, 0.9f, 60.0f, 0.16f);
            manager->Bubbles = engine::Ref<engine::GameObject>(b.Get());
        });
        level.Child("DetailCleaner", [&](ObjectBuilder& b) {
            stage::SparkleBurst(b, kDishPlace + Vector3(0.0f, 0.2f, 0.0f), 0.8f);
            manager->DetailCleaner = engine::Ref<engine::GameObject>(b.Get());
        });
        // Each level is stored switched off; the mini-game's manager activates the one it picks.
        level.Active(false);
    });
    return *manager;
}

}  // namespace game::brushingdishes
