/*
 * Builds the whole window scene in code as one prefab: room, pane, finish effect, camera, canvas,
 * tools and tool picker. The pane is two planes, a clean one just behind a dirty one, with
 * textures made texel by texel so that both show the same sky. Building runs in order, since later
 * steps wire up what earlier ones made: the window yields the game play, the tool holder then
 * takes the d-pad and camera container, and the manager receives the finished parts. The root is
 * left inactive at the end.
 */
#include "minigames/glasscleaning/GlassCleaningScene.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/config/MiniGameTypes.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/render/Primitives.h"
#include "minigames/glasscleaning/GlassCleaningGamePlay.h"
#include "minigames/glasscleaning/GlassCleaningInputManager.h"
#include "minigames/glasscleaning/GlassCleaningMiniGameManager.h"
#include "minigames/glasscleaning/GlassToolBuilder.h"
#include "minigames/shared/scene/DirtTexture.h"
#include "minigames/shared/scene/MiniGameCanvas.h"
#include "minigames/shared/scene/SparkleBurst.h"
#include "minigames/shared/scene/StageKit.h"
#include "minigames/shared/stages/FoamRinseSurface.h"
#include "minigames/shared/toolset/ToolPickerScene.h"

namespace game::glasscleaning {

using engine::Color;
using engine::ObjectBuilder;
using engine::Vector3;
namespace P = engine::Primitives;

namespace {

// The frame, sill, pot, both glass planes and the shine are placed relative to this point; the
// wall and the camera have positions of their own.
const Vector3 kPaneCentre{0.0f, 0.4f, 0.0f};
constexpr float kPaneWidth = 2.4f;
constexpr float kPaneHeight = 3.2f;
const Color kFrame{0.98f, 0.98f, 0.97f};
// Also the camera's background, so the view keeps the wall's colour where the wall does not reach.
const Color kWall{1.0f, 0.80f, 0.68f};

stage::Lighting MorningLight() {
    stage::Lighting light;
    light.skyTop = {0.55f, 0.78f, 0.98f};
    light.skyHorizon = {0.95f, 0.93f, 0.90f};
    light.skyGround = {0.98f, 0.90f, 0.84f};
    light.ambient = {0.48f, 0.44f, 0.42f};
    light.sunEuler = {38.0f, 20.0f, 0.0f};
    light.sunIntensity = 0.9f;
    return light;
}

// The clean pane: a sky seen through the glass, brighter at the horizon, with a diagonal gleam.
engine::Color32 PaneColour(int x, int y) {
    // The half moves the sample to the texel's centre, so u and v stay strictly between 0 and 1.
    const float u = (static_cast<float>(x) + 0.5f) / kTextureSize, v = (static_cast<float>(y) + 0.5f) / kTextureSize;
    Color c = Color::Lerp(Color(0.80f, 0.92f, 1.0f), Color(0.52f, 0.76f, 0.98f), v);
    // Distance from the diagonal u + v = 1.1. On that line the blend toward near-white is 0.55, at
    // 0.045 from it 0.275, and from 0.09 on there is none.
    const float gleam = std::fabs((u + v) - 1.1f);
    if (gleam < 0.09f) c = Color::Lerp(c, Color(0.96f, 0.99f, 1.0f), 0.55f * (1.0f - gleam / 0.09f));
    return engine::Color32(c);
}

// Makes the grime on a flat colour first, then recolours both textures with the sky and counts the
// dirty texels again.
stage::DirtTextures PaneTextures() {
    stage::DirtLook dirt;
    dirt.width = dirt.height = kTextureSize;
    dirt.clean = Color(0.66f, 0.84f, 0.99f);  // the pane's middle sky
    dirt.dirtDark = {0.36f, 0.30f, 0.22f};
    dirt.dirtLight = {0.56f, 0.50f, 0.38f};
    dirt.coverage = 0.7f;
    dirt.featureTexels = 18.0f;
    dirt.seed = 53;
    dirt.name = "GlassPane";
    // The flat colour as bytes, the form in which the texels are compared below.
    stage::DirtTextures t = stage::MakeDirtTextures(dirt);
    // Put the sky under the grime: each texel moves by the sky's (small) difference from the middle
    // colour, so the clean texels become the sky and the grime stays brown.
    const engine::Color32 flat(dirt.clean);
    auto dirty = t.dirty->MutablePixels();
    auto clean = t.clean->MutablePixels();
    for (int y = 0; y < kTextureSize; ++y)
        for (int x = 0; x < kTextureSize; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * kTextureSize + x);
            const engine::Color32 sky = PaneColour(x, y);
            // Has to be read before dirty[i] is overwritten. Only an exact match with the flat
            // colour counts as clean.
            const bool wasClean = dirty[i] == flat;
            const auto shift = [](int value, int from, int to) {
                // Example for red, where flat is 168: grime of 100 under a sky of 150 becomes 100
                // + 150 - 168 = 82. The clamp keeps results outside 0 to 255 from wrapping round
                // in the byte.
                return static_cast<std::uint8_t>(engine::Mathf::Clamp(value + to - from, 0, 255));
            };
            dirty[i] = wasClean ? sky
                                : engine::Color32(shift(dirty[i].r, flat.r, sky.r), shift(dirty[i].g, flat.g, sky.g),
                                                  shift(dirty[i].b, flat.b, sky.b), 255);
            clean[i] = sky;
        }
    t.dirty->MarkAllDirty();
    t.clean->MarkAllDirty();
    // Counted afresh because the recolouring can change the number: a clamped grime texel may land
    // exactly on the sky's colour and then no longer differs from the clean one.
    t.dirtyTexels = 0;
    for (std::size_t i = 0; i < dirty.size(); ++i) t.dirtyTexels += dirty[i] == clean[i] ? 0 : 1;
    return t;
}

void BuildRoom(ObjectBuilder& root) {
    root.Child("Room", [&](ObjectBuilder& room) {
        room.Child("Wall", [&](ObjectBuilder& b) {
            // The wall is 0.2 thick, so its front face lies at z 0.15, behind both glass planes.
            b.At({0.0f, 0.4f, 0.25f}).Apply(stage::Shape(P::RoundedBox({12.0f, 12.0f, 0.2f}, 0.05f), kWall, 0.1f));
        });
        // Centre lines of the frame bars, 1.29 and 1.69 from the pane's centre. A bar is 0.2 wide,
        // so its inner edge at 1.19 covers the pane's edge at 1.2 by 0.01 and leaves no gap.
        const float w = kPaneWidth * 0.5f + 0.09f, h = kPaneHeight * 0.5f + 0.09f;
        // The step of 2 gives just -1 and 1: left and bottom first, then right and top.
        for (int side = -1; side <= 1; side += 2) {
            room.Child(side < 0 ? "FrameLeft" : "FrameRight", [&](ObjectBuilder& b) {
                b.At(kPaneCentre + Vector3(w * static_cast<float>(side), 0.0f, -0.05f))
                    .Apply(stage::Shape(P::RoundedBox({0.2f, kPaneHeight + 0.38f, 0.22f}, 0.05f), kFrame, 0.4f));
            });
            room.Child(side < 0 ? "FrameBottom" : "FrameTop", [&](ObjectBuilder& b) {
                b.At(kPaneCentre + Vector3(0.0f, h * static_cast<float>(side), -0.05f))
                    .Apply(stage::Shape(P::RoundedBox({kPaneWidth + 0.38f, 0.2f, 0.22f}, 0.05f), kFrame, 0.4f));
            });
        }
        room.Child("Sill", [&](ObjectBuilder& b) {
            // The sill's top is at 1.75 below the pane's centre and the frame's lower edge at
            // 1.79, so the two overlap. The negative z brings the sill toward the camera.
            b.At(kPaneCentre + Vector3(0.0f, -h - 0.12f, -0.25f))
                .Apply(stage::Shape(P::RoundedBox({kPaneWidth + 0.8f, 0.12f, 0.6f}, 0.04f), kFrame, 0.4f));
        });
        room.Child("Pot", [&](ObjectBuilder& b) {
            b.At(kPaneCentre + Vector3(1.2f, -h + 0.1f, -0.35f))
                .Apply(stage::Shape(P::Cylinder(0.17f, 0.34f, 24), Color(1.0f, 0.50f, 0.40f), 0.3f));
            b.Child("Leaves", [](ObjectBuilder& l) {
                l.At({0.0f, 0.32f, 0.0f}).Apply(stage::Shape(P::Sphere(0.26f, 20, 12), Color(0.35f, 0.78f, 0.45f), 0.2f));
            });
        });
    });
}

// Two states: an idle that keeps the shine hidden, and the finish that sweeps it across the pane
// and shows the sparkles. The curve names must match the child names under "FinishShine" in
// BuildWindow.
std::shared_ptr<const engine::AnimatorController> ShineController() {
    using engine::AnimatedProperty;
    using engine::AnimationCurve;
    auto idle = std::make_shared<engine::AnimationClip>("Shine_Idle");
    idle->SetCurve("Shine", AnimatedProperty::Active, AnimationCurve::Constant(0.0f, 0.1f, 0.0f));
    auto finish = std::make_shared<engine::AnimationClip>("Shine_Finish");
    finish->SetCurve("Shine", AnimatedProperty::Active, AnimationCurve::Constant(0.0f, 0.9f, 1.0f));
    // The sweep runs from -1.8 to 1.8 while the pane ends at 1.2 on either side, so the streak's
    // centre starts and ends beyond the glass.
    finish->SetCurve("Shine", AnimatedProperty::LocalPositionX, AnimationCurve::EaseInOut(0.0f, -1.8f, 0.9f, 1.8f));
    finish->SetCurve("Sparkles", AnimatedProperty::Active, AnimationCurve::Constant(0.0f, 0.9f, 1.0f));
    auto c = std::make_shared<engine::AnimatorController>("GlassShine");
    c->AddTrigger("Finish");
    c->AddState("Idle", idle).loop = true;
    c->AddState("Finish", finish);
    // The trigger name must be the one FinishGamePlay sets on this animator.
    c->AddAnyStateTransition("Finish").When("Finish");
    return c;
}

// Hands the new game play back through playOut, because the caller still has to give it the tool
// holder and pass it to the manager.
void BuildWindow(ObjectBuilder& root, GlassCleaningGamePlay*& playOut) {
    root.Child("Window", [&](ObjectBuilder& window) {
        auto& play = window.Get().AddComponent<GlassCleaningGamePlay>();
        playOut = &play;
        const int texels = kTextureSize * kTextureSize;
        // The shares become whole counts with the fraction dropped. For instance, a texture side
        // of 256 gives 65536 texels, and a share of 0.5 would then ask for 32768.
        play.FoamingCompleteValue = static_cast<int>(kSprayShare * static_cast<float>(texels));
        play.WateringCompleteValue = static_cast<int>(kWipeShare * static_cast<float>(texels));
        const stage::DirtTextures textures = PaneTextures();
        // One mesh serves both planes, so the clean and the dirty picture line up texel for texel.
        const auto pane = P::Plane({kPaneWidth, kPaneHeight}, 1, 1);
        window.Child("CleanGlass", [&](ObjectBuilder& b) {
            auto material = stage::Lit(Color::white, 0.8f);
            material->SetMainTexture(textures.clean);
            // The plane lies flat when made, and the -90 degree turn stands it up to face the
            // camera. Being 0.01 further back keeps it hidden behind the dirty glass and avoids
            // flicker between two surfaces at one depth.
            b.At(kPaneCentre + Vector3(0.0f, 0.0f, 0.01f)).Euler({-90.0f, 0.0f, 0.0f}).Apply(stage::Shape(pane, material));
        });
        window.Child("DirtyGlass", [&](ObjectBuilder& b) {
            auto material = stage::Lit(Color::white, 0.6f);
            material->SetMainTexture(textures.dirty);
            b.At(kPaneCentre).Euler({-90.0f, 0.0f, 0.0f}).Apply(stage::Shape(pane, material));
            AddFoamRinseSurface(b, textures, play, "CleanerCounter", "WipeCounter");
            // The game play hides this object at the finish, which uncovers the clean plane behind
            // it.
            play.SetDirtyGlass(b.Get());
        });
        window.Child("FinishShine", [&](ObjectBuilder& f) {
            // In front of the dirty glass, which lies at the pane's centre, so the shine passes
            // over it.
            f.At(kPaneCentre + Vector3(0.0f, 0.0f, -0.03f));
            f.Child("Shine", [](ObjectBuilder& s) {
                s.Euler({-90.0f, 0.0f, 25.0f})
                    .Apply(stage::Shape(P::Plane({0.35f, 3.6f}, 1, 1), stage::Unlit(Color(1.0f, 1.0f, 1.0f))));
                // Hidden from the start, so no streak shows before the animator first runs.
                s.Active(false);
            });
            f.Child("Sparkles", [](ObjectBuilder& s) {
                stage::SparkleBurst(s, {0.0f, 0.0f, -0.1f}, 1.0f);
                s.Euler({0.0f, 180.0f, 0.0f});
            });
            f.With<engine::Animator>([&](engine::Animator& anim) {
                anim.SetController(ShineController());
                play.SetFinishAnimator(anim);
            });
        });
        AddStageObjects(window, play);
    });
}

}  // namespace

// The function only describes the prefab; the scene is built by the callback, on the root object
// it is given.
engine::Prefab MakeGlassCleaningPrefab() {
    return engine::Prefab("GlassCleaning", [](engine::GameObject& rootObject) {
        ObjectBuilder root(rootObject);
        auto& manager = rootObject.AddComponent<GlassCleaningMiniGameManager>();
        manager.SetGameType(MiniGameTypes::GlassCleaning);
        stage::ApplyLighting(root, manager, MorningLight());

        // Filled in by the callback below and dereferenced when the holder is wired, so the camera
        // container has to be built before the tools.
        engine::Transform* container = nullptr;
        root.Child("CamContainer", [&](ObjectBuilder& c) {
            // The camera hangs under a container so that the lean can turn the container while the
            // camera keeps its own pose.
            c.At({0.0f, -0.45f, 0.0f}).Euler({1.0f, 0.0f, 0.0f});
            container = &c.transform();
            stage::CameraPose pose;
            pose.position = {0.0f, 0.0f, -6.6f};
            pose.euler = {0.0f, 0.0f, 0.0f};
            pose.fieldOfView = 50.0f;
            pose.background = kWall;
            manager.SetCamera(stage::AddCamera(c, "GlassCamera", pose));
        });
        BuildRoom(root);
        // BuildWindow sets this; it must run before the two uses of play further down.
        GlassCleaningGamePlay* play = nullptr;
        BuildWindow(root, play);

        engine::Canvas& canvas = stage::AddCanvas(root, "GlassCanvas");
        manager.SetMiniGameCanvas(canvas);
        auto& input = stage::AddInputSurface(canvas, kInputSurfaceName).AddComponent<GlassCleaningInputManager>();

        BuiltTools tools = BuildToolHolder(root, ToolLayout{});
        tools.holder->SetInputManager(input);
        tools.holder->SetCamContainer(*container);
        // The X lean is even, 6 to -6; the Y lean runs from 4 to -2, so its middle is 1 and not 0.
        tools.holder->LeftBorderCamX = 6.0f;
        tools.holder->RightBorderCamX = -6.0f;
        tools.holder->LeftBorderCamY = 4.0f;
        tools.holder->RightBorderCamY = -2.0f;
        play->SetInstrument(*tools.holder);
        manager.SetGamePlay(*play);

        std::vector<RewardedObject> variants(kToolVariantCount);
        // Icon and pieces share the index v, so the picture in the picker belongs to the skin it
        // switches on. tools.pieces therefore needs at least kToolVariantCount entries.
        for (int v = 0; v < kToolVariantCount; ++v) {
            variants[static_cast<std::size_t>(v)].Icon = MakeBottleIcon(v);
            variants[static_cast<std::size_t>(v)].ObjectPieces = tools.pieces[static_cast<std::size_t>(v)];
        }
        // The variants are moved into the picker, so the vector must not be read after this.
        manager.SetToolSetHandler(AddToolPicker(rootObject, canvas, std::move(variants), kBoughtToolPrice));
        ListFrontOffers(manager);

        // Comes last, once everything is built and wired; the scene stays off until its root is
        // activated.
        rootObject.SetActive(false);
    });
}

}  // namespace game::glasscleaning
