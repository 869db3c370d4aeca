/*
 * Builds the whole level as an inactive prefab: light, camera, room, toilet, two input surfaces,
 * bottle, brush, sparkle, outro animation and tool picker. The toilet comes before the tools
 * because its BowlParts hand them the counters and the texel count that scales their thresholds.
 * The bottle and the brush are wired to their own input, painter and counter, and the manager
 * receives references to both. A subscription to the bottle's JobDone links the stages by giving
 * the brush's counter a fresh reference picture.
 */
#include "minigames/toiletcleaning/ToiletCleaningScene.h"

#include <memory>
#include <vector>

#include "core/config/MiniGameTypes.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/paint/Painter.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "minigames/shared/hose/HoseInputManager.h"
#include "minigames/shared/scene/MiniGameCanvas.h"
#include "minigames/shared/scene/SparkleBurst.h"
#include "minigames/shared/scene/StageKit.h"
#include "minigames/shared/toolset/ToolPickerScene.h"
#include "minigames/shared/toolset/ToolSetHandler.h"
#include "minigames/toiletcleaning/GlimmexController.h"
#include "minigames/toiletcleaning/SquirtLanding.h"
#include "minigames/toiletcleaning/ToiletBrushController.h"
#include "minigames/toiletcleaning/ToiletBrushInputManager.h"
#include "minigames/toiletcleaning/ToiletCleaningMiniGameManager.h"
#include "minigames/toiletcleaning/ToiletModel.h"
#include "minigames/toiletcleaning/ToiletTools.h"

namespace game::toiletcleaning {

using engine::Color;
using engine::ObjectBuilder;
using engine::Quaternion;
using engine::Vector3;

namespace {

// The spot's first position, the nozzle's aim and the squirt's reach are all worked out from this
// point, so moving it moves them together.
const Vector3 kBottleStart{0.0f, 7.4f, 0.0f};
// Shares y and z with kActivePosition, so Activate slides the brush in along x alone, from 10 to
// 0, and the outro takes it back the same way.
const Vector3 kBrushWaiting{ToiletBrushController::kOutroX, ToiletBrushController::kActivePosition.y,
                            ToiletBrushController::kActivePosition.z};
// Flight time of a droplet from nozzle to bowl; AddSquirt divides the reach by it to get the
// speed.
constexpr float kSquirtSeconds = 0.38f;

// A bright bathroom: light from a window at the upper left front, warm ambient.
stage::Lighting BathroomLight() {
    stage::Lighting light;
    light.skyTop = {0.62f, 0.84f, 0.92f};
    light.skyHorizon = {0.92f, 0.97f, 0.98f};
    light.skyGround = {0.93f, 0.88f, 0.80f};
    light.ambient = {0.48f, 0.46f, 0.44f};
    light.sunColor = {1.0f, 0.97f, 0.92f};
    light.sunEuler = {55.0f, 25.0f, 0.0f};
    light.sunIntensity = 0.85f;
    return light;
}

stage::CameraPose ToiletCamera() {
    stage::CameraPose pose;
    // With a pitch of 53 degrees the view's centre line falls about 1.33 units per unit of z, so
    // from here it crosses z 0 at a height of about 3.2.
    pose.position = {0.0f, 17.3f, -10.6f};
    pose.euler = {53.0f, 0.0f, 0.0f};
    pose.fieldOfView = 50.0f;
    pose.background = {0.80f, 0.93f, 0.90f};
    return pose;
}

engine::Painter& AddPainter(ObjectBuilder& b, const Color& color, float radius, float hardness, float spacing) {
    auto& painter = b.Get().AddComponent<engine::Painter>();
    painter.SetMode(engine::BlendMode::Replace);
    painter.SetColor(color);
    painter.SetRadius(radius);
    painter.SetHardness(hardness);
    painter.SetSpacing(spacing);
    // Only objects on kBowlLayer take the paint, so a painter that touches something else leaves
    // no mark on it.
    painter.SetTargets(engine::LayerMask::Of(kBowlLayer));
    return painter;
}

engine::ParticleSystem& AddSquirt(ObjectBuilder& b, float reach) {
    auto& system = b.Get().AddComponent<engine::ParticleSystem>();
    engine::MainModule& main = system.Main();
    main.loop = true;
    main.startLifetime = engine::MinMaxCurve(kSquirtSeconds, kSquirtSeconds * 1.15f);
    // Even the slowest, shortest-lived droplet covers the reach: for a reach of 3.8 it flies 10
    // units per second for 0.38 s. The fastest and longest-lived goes about 1.28 times as far.
    main.startSpeed = engine::MinMaxCurve(reach / kSquirtSeconds, reach / (kSquirtSeconds * 0.9f));
    main.startSize = engine::MinMaxCurve(0.12f, 0.22f);
    main.startColor = engine::MinMaxGradient(kCleanerBlue, Color(0.70f, 0.88f, 1.0f));
    // In world space, droplets already in the air keep their course when the player moves the
    // bottle.
    main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    // At GlimmexController's 100 per second and at most 0.437 s of life, about 44 droplets are
    // alive at once, well under this cap.
    main.maxParticles = 120;
    // Silent until GlimmexController raises the rate on a press.
    system.Emission().rateOverTime = 0.0f;
    system.Shape().shapeType = engine::ParticleSystemShapeType::Cone;
    system.Shape().radius = 0.05f;
    system.Shape().angle = 4.0f;
    return system;
}

GlimmexController& BuildBottle(ObjectBuilder& root, HoseInputManager& input, const BowlParts& bowl,
                               std::vector<engine::Ref<engine::GameObject>>& skins) {
    // The spot hangs under the root and not under the bottle, as SquirtLanding gives it a world
    // position each frame. It is built first because the bottle's components need a reference to
    // it.
    engine::GameObject* spot = nullptr;
    root.Child("SquirtSpot", [&](ObjectBuilder& b) {
        spot = &b.Get();
        b.At(SquirtLanding::LandingFor(kBottleStart));
        AddPainter(b, kCleanerBlue, 0.5f, 0.6f, 0.35f);
        b.Active(false);
    });
    GlimmexController* controller = nullptr;
    root.Child("Glimmex", [&](ObjectBuilder& bottle) {
        bottle.At(kBottleStart);
        skins = BuildBottleSkins(bottle);
        engine::ParticleSystem* squirt = nullptr;
        bottle.Child("Squirt", [&](ObjectBuilder& s) {
            const Vector3 from = kBottleStart + kNozzleTip;
            const Vector3 to = SquirtLanding::LandingFor(kBottleStart);
            // Aim and reach are set once, for the starting pose. The bottle's drags change only x
            // and z, so the stream keeps this angle wherever it goes.
            s.At(kNozzleTip).Rotation(Quaternion::LookRotation(to - from));
            squirt = &AddSquirt(s, (to - from).Magnitude());
        });
        bottle.Get().AddComponent<SquirtLanding>().SetPainter(*spot);
        controller = &bottle.Get().AddComponent<GlimmexController>();
        controller->Counter = bowl.glimmexCounter;
        controller->SetInputManager(input);
        controller->SetSquirt(*squirt);
        controller->SetSquirtPainter(*spot);
        controller->MaxX = kMaxX;
        controller->MaxZ = kMaxZ;
        // Against the 262144 texels of a 512 x 512 texture the defaults are shares: 200000 is
        // about 76 per cent still uncovered and 225000 about 86 per cent.
        controller->DoneCount = ScaledThreshold(GlimmexController::kDoneCount, bowl.mappedTexels);
        controller->PaintBias = ScaledThreshold(GlimmexController::kPaintBias, bowl.mappedTexels);
    });
    return *controller;
}

// The brush's sphere brushes, in its yaw frame: from the water's edge up to the rim.
void AddBrushPainters(ObjectBuilder& painter) {
    // Heights are written as world heights less the brush's own: 3.5 - 7.425 puts the lowest
    // painter at -3.925, which is 3.5 again once the brush is in place.
    const float pivotY = ToiletBrushController::kActivePosition.y;
    const Vector3 spots[] = {{0.0f, 3.5f - pivotY, 0.75f}, {0.0f, 3.95f - pivotY, 1.55f}, {0.0f, 4.55f - pivotY, 2.15f},
                             {0.0f, 4.9f - pivotY, 2.5f}};
    // Neighbouring centres are at most about 0.92 apart, so spheres of radius 0.8 overlap and
    // leave no unscrubbed ring between them.
    for (const Vector3& at : spots)
        painter.Child("Bristles", [&](ObjectBuilder& b) {
            b.At(at);
            AddPainter(b, kPorcelain, 0.8f, 0.8f, 0.5f);
        });
}

ToiletBrushController& BuildBrush(ObjectBuilder& root, ToiletBrushInputManager& input, const BowlParts& bowl,
                                  std::vector<engine::Ref<engine::GameObject>>& skins) {
    ToiletBrushController* controller = nullptr;
    root.Child("ToiletBrush", [&](ObjectBuilder& brush) {
        const Quaternion pitch = Quaternion::Euler({ToiletBrushController::kPitch, 0.0f, 0.0f});
        brush.At(kBrushWaiting).Rotation(pitch);
        engine::GameObject* painter = nullptr;
        brush.Child("Tilt", [&](ObjectBuilder& tilt) {
            // Cancels the pitch the controller puts into every rotation, leaving the skins and
            // painters with the yaw alone. Without it the painters would swing on a tilt and miss
            // their heights.
            tilt.Rotation(Quaternion::Inverse(pitch));
            skins = BuildBrushSkins(tilt);
            tilt.Child("BrushPainter", [&](ObjectBuilder& p) {
                painter = &p.Get();
                AddBrushPainters(p);
                // Hiding this parent stops all the bristle painters together, so the controller
                // has a single object to switch.
                p.Active(false);
            });
        });
        controller = &brush.Get().AddComponent<ToiletBrushController>();
        controller->Counter = bowl.brushCounter;
        controller->SetInputManager(input);
        controller->SetPainter(*painter);
        // As shares of 262144 texels, the defaults ask for about 92.9 per cent changed to arm the
        // release and 93.7 per cent to finish at once.
        controller->ReleaseCount = ScaledThreshold(ToiletBrushController::kReleaseCount, bowl.mappedTexels);
        controller->DoneCount = ScaledThreshold(ToiletBrushController::kDoneCount, bowl.mappedTexels);
        // While disabled it does not check its count, so the cleaner's changes to the bowl cannot
        // end the level during the first stage.
        controller->SetEnabled(false);
    });
    return *controller;
}

// "Outro": the sparkle bursts, the flush button goes down and up, and the toilet bounces.
std::shared_ptr<engine::AnimatorController> OutroController() {
    auto outro = std::make_shared<engine::AnimationClip>("Toilet_Outro");
    // Curve paths are object names below the root, so renaming the sparkle, toilet, tank or flush
    // button means changing them here too. The constant 1 shows the sparkle from the clip's first
    // moment.
    outro->SetCurve(kSparkleName, engine::AnimatedProperty::Active, engine::AnimationCurve({{0.0f, 1.0f}, {1.2f, 1.0f}}));
    outro->SetCurve("Toilet/Tank/Flush", engine::AnimatedProperty::LocalPositionY,
                    engine::AnimationCurve({{0.0f, 1.2f}, {0.15f, 1.12f}, {0.55f, 1.12f}, {0.7f, 1.2f}}));
    // The last key repeats scale 1 to hold the pose until 1.2 s, well inside the manager's 3 s
    // wait before the level finishes.
    outro->SetCurve("Toilet", engine::AnimatedProperty::LocalScaleY,
                    engine::AnimationCurve({{0.0f, 1.0f}, {0.2f, 1.05f}, {0.45f, 0.98f}, {0.65f, 1.0f}, {1.2f, 1.0f}}));
    auto controller = std::make_shared<engine::AnimatorController>("ToiletOutro");
    // An empty clip, so nothing moves until FinishGame plays the outro by the name it shares with
    // this controller.
    controller->AddState("Idle", std::make_shared<engine::AnimationClip>("Toilet_Idle"));
    controller->AddState(ToiletCleaningMiniGameManager::kOutroState, outro);
    return controller;
}

}  // namespace

engine::Prefab MakeToiletCleaningPrefab() {
    return engine::Prefab("ToiletCleaning", [](engine::GameObject& rootObject) {
        ObjectBuilder root(rootObject);
        auto& manager = rootObject.AddComponent<ToiletCleaningMiniGameManager>();
        manager.SetGameType(MiniGameTypes::ToiletCleaning);
        stage::ApplyLighting(root, manager, BathroomLight());
        manager.Camera = engine::Ref<engine::Camera>(stage::AddCamera(root, kCameraName, ToiletCamera()));

        BuildBathroom(root);
        const BowlParts bowl = BuildToilet(root);

        engine::Canvas& canvas = stage::AddCanvas(root, kCanvasName);
        manager.Canvas = engine::Ref<engine::Canvas>(canvas);
        engine::GameObject& glimmexInput = stage::AddInputSurface(canvas, kGlimmexInputName);
        engine::GameObject& brushInput = stage::AddInputSurface(canvas, kBrushInputName);
        auto& hose = glimmexInput.AddComponent<HoseInputManager>();
        auto& brushPad = brushInput.AddComponent<ToiletBrushInputManager>();
        // Hidden during the first stage so that touches reach the hose pad; SwitchToBrush shows
        // it.
        brushInput.SetActive(false);
        manager.SetGlimmexInput(glimmexInput);
        manager.SetBrushInput(brushInput);

        std::vector<engine::Ref<engine::GameObject>> bottles;
        std::vector<engine::Ref<engine::GameObject>> brushes;
        GlimmexController& glimmex = BuildBottle(root, hose, bowl, bottles);
        manager.SetGlimmex(glimmex);
        manager.SetBrush(BuildBrush(root, brushPad, bowl, brushes));

        // The brush counts what it scrubs from the bowl as the cleaner left it.
        if (engine::ChangeCounter* counter = bowl.brushCounter.Get()) {
            const engine::Ref<engine::Paintable> paintable = bowl.paintable;
            glimmex.JobDone.Subscribe(*counter, [counter, paintable] {
                // Takes a copy because scrubbing goes on changing the live texture; compared with
                // itself, the bowl would never show a difference. Without a paint texture the old
                // reference stays.
                if (const engine::Paintable* p = paintable.Get(); p && p->PaintTexture())
                    counter->SetReference(std::make_shared<engine::Texture2D>(*p->PaintTexture()));
            });
        }

        root.Child(kSparkleName, [](ObjectBuilder& b) {
            stage::SparkleBurst(b, {0.0f, kRimY + 0.3f, kBowlAxisZ}, 0.6f);
        });
        // Must sit on the root: the manager looks for the animator on its own object, and the
        // clip's paths start there.
        rootObject.AddComponent<engine::Animator>().SetController(OutroController());

        std::vector<ToolSet> tools;
        std::vector<RewardedObject> variants(kToolVariantCount);
        // Index v ties bottle, brush and icon into one variant, so both skin lists must hold at
        // least kToolVariantCount entries in the same order.
        for (int v = 0; v < kToolVariantCount; ++v) {
            const auto i = static_cast<std::size_t>(v);
            tools.push_back({bottles[i], brushes[i]});
            variants[i].Icon = MakeToolIcon(v);
            variants[i].ObjectPieces.emplace_back(bottles[i]->transform());
            variants[i].ObjectPieces.emplace_back(brushes[i]->transform());
        }
        manager.SetTools(std::move(tools));
        // The picker gets the same skins as the manager's tool list, so both work on the same
        // objects.
        manager.ToolSetHandler =
            engine::Ref<ToolSetHandler>(AddToolPicker(rootObject, canvas, std::move(variants), kBoughtToolPrice));

        ListFrontOffers(manager);
        // Left inactive, so the finished scene waits until the root is activated.
        rootObject.SetActive(false);
    });
}

}  // namespace game::toiletcleaning
