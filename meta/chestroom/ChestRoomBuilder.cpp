/*
 * Builds the whole chest room in code: lighting, camera, vault, nine places, nine chests, three
 * keys and the canvas. The result is one inactive object whose manager has received every
 * reference it needs, so it can be opened at once. Helpers return the references they create, and
 * the top-level builder passes them to the manager; the canvas helper hands its own over directly.
 * Positions are relative to the room's root, with x to the right, y up and z running from the
 * camera towards the back wall. Rows, tiers and places share one table, so they move together.
 */
#include "meta/chestroom/ChestRoomBuilder.h"

#include <memory>
#include <string>
#include <vector>

#include "core/screen/CameraFraming.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/LayerMask.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/events/PhysicsRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "meta/chestroom/ChestModel.h"
#include "meta/chestroom/RoomShapes.h"
#include "ui/UIRootBuilder.h"
#include "ui/overlays/Floating3DBalloonBuilder.h"
#include "ui/style/UIStyle.h"
#include "ui/style/UIWidgets.h"

namespace game {

namespace {

using engine::AnimatedProperty;
using engine::AnimationCurve;
using engine::Color;
using engine::Keyframe;
using engine::ObjectBuilder;
using engine::Vector2;
using engine::Vector3;
namespace P = engine::Primitives;
namespace widgets = ui_widgets;
namespace style = ui_style;

constexpr int kChestRoomCanvasSortingOrder = -5;  // under the heads-up panel, popups and toasts

const Color kSkyTop{0.30f, 0.16f, 0.36f};
const Color kSkyHorizon{0.98f, 0.78f, 0.52f};
const Color kSkyGround{0.42f, 0.24f, 0.22f};
// Lights the room evenly from all sides; the sky is only a backdrop and is not used as a light
// source.
const Color kAmbient{0.40f, 0.33f, 0.36f};
const Color kSunColor{1.0f, 0.92f, 0.78f};
const Color kWall{0.40f, 0.22f, 0.43f};  // plum
const Color kWallDark{0.28f, 0.14f, 0.32f};
const Color kGold{1.0f, 0.78f, 0.24f};
const Color kFloor{0.46f, 0.28f, 0.18f};  // warm wood
const Color kCarpet{0.74f, 0.16f, 0.24f};
const Color kStone{0.90f, 0.82f, 0.72f};  // cream tiers
const Color kFlame{1.0f, 0.66f, 0.22f};
const Color kFlameCore{1.0f, 0.93f, 0.60f};
const Color kSocket{0.24f, 0.11f, 0.27f};

// The chest rows, front to back: depth and the height of the tier top they stand on.
struct Row {
    float z;
    float y;
};
// Each row is 1.4 deeper and 0.5 higher than the one before, so the front chests do not cover
// those behind. BuildVault() makes the tiers from this table and BuildPlaces() the places, which
// keeps chests standing on stone.
constexpr Row kRows[] = {{0.2f, 0.12f}, {1.6f, 0.62f}, {3.0f, 1.12f}};
// A chest's base is 1.16 wide, so a spacing of 1.42 leaves a gap of 0.26 between neighbours.
constexpr float kColumnX[] = {-1.42f, 0.0f, 1.42f};

// Creates a new material at each call; the room is built with one, which the lighting overrides
// then hold.
std::shared_ptr<engine::Material> Sky() {
    auto m = std::make_shared<engine::Material>(engine::ShaderKind::Skybox, "ChestRoomSky");
    m->SetColor("_SkyColor", kSkyTop);
    m->SetColor("_HorizonColor", kSkyHorizon);
    m->SetColor("_GroundColor", kSkyGround);
    return m;
}

// Only x varies between torches. At z = 4.1 they stand just before the back wall, whose face is at
// 4.35.
void BuildTorch(ObjectBuilder& vault, const std::string& name, float x) {
    vault.Child(name, [&](ObjectBuilder& torch) {
        torch.At({x, 3.1f, 4.1f});
        room::Piece(torch, "Holder", {0.0f, 0.0f, 0.0f}, P::Cylinder(0.09f, 0.5f, 16), kGold, 0.7f);
        // The half turn points the cone's tip down, so its wide end holds the flame.
        room::Piece(torch, "Cup", {0.0f, 0.3f, 0.0f}, P::Cone(0.2f, 0.22f, 20), kGold, 0.7f,
                    {180.0f, 0.0f, 0.0f});
        room::Glow(torch, "Flame", {0.0f, 0.5f, 0.0f}, P::Capsule(0.13f, 0.42f, 16, 6), kFlame);
        // The core is set a little towards the camera, against the middle of the larger flame.
        room::Glow(torch, "FlameCore", {0.0f, 0.46f, -0.06f}, P::Capsule(0.07f, 0.24f, 12, 4), kFlameCore);
    });
}

// The floor's top is y = 0: the slab is 0.2 thick and centred at -0.1. All other heights in the
// room count from there.
void BuildVault(ObjectBuilder& root) {
    root.Child("Vault", [](ObjectBuilder& vault) {
        room::Piece(vault, "Floor", {0.0f, -0.1f, 2.0f}, P::Box({14.0f, 0.2f, 14.0f}), kFloor, 0.2f);
        // Centred at half its thickness of 0.02, the carpet lies on the floor without sharing its
        // top face.
        room::Piece(vault, "Carpet", {0.0f, 0.01f, -1.2f}, P::RoundedBox({2.2f, 0.02f, 6.0f}, 0.01f, 1),
                    kCarpet, 0.1f);
        room::Piece(vault, "BackWall", {0.0f, 3.5f, 4.5f}, P::Box({14.0f, 7.0f, 0.3f}), kWall, 0.15f);
        // Reaches from z = 4.27 to 4.37, so it stands out before the wall and its back is sunk
        // into it, leaving no gap.
        room::Piece(vault, "Wainscot", {0.0f, 0.6f, 4.32f}, P::RoundedBox({14.0f, 1.2f, 0.1f}, 0.04f, 2),
                    kWallDark, 0.2f);
        // Covers the upper edge of the panelling at y = 1.2, since it spans 1.18 to 1.26.
        room::Piece(vault, "Rail", {0.0f, 1.22f, 4.28f}, P::RoundedBox({14.0f, 0.08f, 0.08f}, 0.03f, 2),
                    kGold, 0.7f);
        // Builds each side part twice, mirrored in x; the suffix keeps the names distinct.
        for (int side = -1; side <= 1; side += 2) {
            const std::string s = side < 0 ? "Left" : "Right";
            room::Piece(vault, "Wall" + s, {side * 4.2f, 3.5f, 1.0f}, P::Box({0.3f, 7.0f, 8.0f}), kWallDark,
                        0.15f);
            // The pillar's foot reaches in to x = 2.35, just clear of the tiers, which end at 2.3
            // and their trim at 2.31. Widening either needs a look at the other.
            room::Piece(vault, "Pillar" + s, {side * 2.75f, 2.6f, 4.05f}, P::Cylinder(0.28f, 5.2f, 24),
                        kStone, 0.3f);
            room::Piece(vault, "PillarCap" + s, {side * 2.75f, 5.25f, 4.05f},
                        P::RoundedBox({0.8f, 0.22f, 0.8f}, 0.06f, 2), kGold, 0.6f);
            room::Piece(vault, "PillarFoot" + s, {side * 2.75f, 0.1f, 4.05f},
                        P::RoundedBox({0.8f, 0.2f, 0.8f}, 0.06f, 2), kGold, 0.6f);
            BuildTorch(vault, "Torch" + s, side * 1.9f);
        }
        // The ring is modelled lying flat; the quarter turn about x stands it up against the wall.
        room::Piece(vault, "Arch", {0.0f, 5.4f, 4.28f}, P::Torus(2.0f, 0.12f, 48, 10), kGold, 0.7f,
                    {90.0f, 0.0f, 0.0f});
        // Stone tiers under the three rows, from just before each row back to the wall, each
        // row's top a step above the one before.
        for (int i = 0; i < 3; ++i) {
            const Row row = kRows[i];
            // The tiers overlap like stacked blocks: each starts 0.7 before its row and runs to
            // the wall's face at 4.35. For the middle row, front is 0.9, so the block is 3.45
            // deep, centred at z = 2.625, and 0.62 high, centred at y = 0.31.
            const float front = row.z - 0.7f, back = 4.35f;
            room::Piece(vault, "Tier" + std::to_string(i), {0.0f, row.y * 0.5f, (front + back) * 0.5f},
                        P::RoundedBox({4.6f, row.y, back - front}, 0.05f, 2), kStone, 0.3f);
            // The trim is slightly wider than the tier and rises 0.005 above its top, so the gold
            // edge is not swallowed by the stone.
            room::Piece(vault, "TierTrim" + std::to_string(i), {0.0f, row.y - 0.02f, front},
                        P::RoundedBox({4.62f, 0.05f, 0.05f}, 0.02f, 1), kGold, 0.7f);
        }
    });
}

// One controller, built on first use, serves all three keys. Its clips move only the child
// "Model", so the socket stays in place when the key vanishes.
std::shared_ptr<const engine::AnimatorController> KeyController() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto scale = [](engine::AnimationClip& clip, const AnimationCurve& curve) {
            for (auto p : {AnimatedProperty::LocalScaleX, AnimatedProperty::LocalScaleY,
                           AnimatedProperty::LocalScaleZ})
                clip.SetCurve("Model", p, curve);
        };
        auto idle = std::make_shared<engine::AnimationClip>("Key_Idle");
        scale(*idle, AnimationCurve::Constant(0.0f, 1.0f, 1.0f));
        // First and last keys are equal, so the bobbing loops over 1.6 s without a jump.
        idle->SetCurve("Model", AnimatedProperty::LocalPositionY,
                       AnimationCurve({Keyframe(0.0f, 0.0f), Keyframe(0.8f, 0.06f), Keyframe(1.6f, 0.0f)}));
        idle->SetCurve("Model", AnimatedProperty::LocalEulerY, AnimationCurve::Constant(0.0f, 1.6f, 0.0f));
        auto use = std::make_shared<engine::AnimationClip>("Key_Use");
        // The key swells to 1.3 at 0.15 s, then shrinks to nothing by 0.45 s while it drops by
        // half a unit and makes one full turn.
        scale(*use, AnimationCurve({Keyframe(0.0f, 1.0f), Keyframe(0.15f, 1.3f), Keyframe(0.45f, 0.0f)}));
        use->SetCurve("Model", AnimatedProperty::LocalPositionY,
                      AnimationCurve({Keyframe(0.0f, 0.0f), Keyframe(0.45f, -0.5f)}));
        use->SetCurve("Model", AnimatedProperty::LocalEulerY,
                      AnimationCurve({Keyframe(0.0f, 0.0f), Keyframe(0.45f, 360.0f)}));
        auto used = std::make_shared<engine::AnimationClip>("Key_Used");
        // Holds the scale at zero, which keeps the spent key out of sight until it is reset.
        scale(*used, AnimationCurve::Constant(0.0f, 1.0f, 0.0f));
        auto back = std::make_shared<engine::AnimationClip>("Key_Back");
        // The key pops back in with an overshoot to 1.2. The two constant curves below undo the
        // drop and the turn left by "Key_Use", and the clip ends at scale 1, height 0 and angle 0,
        // where the idle clip begins.
        scale(*back, AnimationCurve({Keyframe(0.0f, 0.0f), Keyframe(0.25f, 1.2f), Keyframe(0.4f, 1.0f)}));
        back->SetCurve("Model", AnimatedProperty::LocalPositionY, AnimationCurve::Constant(0.0f, 0.4f, 0.0f));
        back->SetCurve("Model", AnimatedProperty::LocalEulerY, AnimationCurve::Constant(0.0f, 0.4f, 0.0f));

        auto c = std::make_shared<engine::AnimatorController>("ChestRoomKey");
        c->AddTrigger(KeyBehaviour::kUseTrigger);
        c->AddTrigger(KeyBehaviour::kResetTrigger);
        c->AddState("Idle", idle).loop = true;
        c->AddState("Use", use).AddTransition("Used").ExitTime(1.0f);
        c->AddState("Used", used).loop = true;
        c->AddState("Back", back).AddTransition("Idle").ExitTime(1.0f);
        // Both triggers work from any state, so a key can be reset even while its use animation is
        // still playing.
        c->AddAnyStateTransition("Use").When(KeyBehaviour::kUseTrigger).ToSelf(false);
        c->AddAnyStateTransition("Back").When(KeyBehaviour::kResetTrigger).ToSelf(false);
        return c;
    }();
    return controller;
}

// Returns the keys from left to right. The manager spends the first free one, so this order is
// also the order in which they disappear.
std::vector<engine::Ref<KeyBehaviour>> BuildKeys(ObjectBuilder& root) {
    std::vector<engine::Ref<KeyBehaviour>> keys;
    root.Child("Keys", [&](ObjectBuilder& row) {
        row.At({0.0f, 2.95f, 3.4f}).Euler({10.0f, 0.0f, 0.0f});
        for (int i = 0; i < 3; ++i) {
            row.Child("Key" + std::to_string(i), [&](ObjectBuilder& b) {
                // Centres the row on its middle key: x is -0.95, 0 and 0.95.
                b.At({(i - 1) * 0.95f, 0.0f, 0.0f});
                // The socket and its rim sit behind the key, and the quarter turn makes their
                // round faces look at the camera.
                room::Piece(b, "Socket", {0.0f, 0.0f, 0.12f}, P::Cylinder(0.36f, 0.06f, 32), kSocket, 0.2f,
                            {90.0f, 0.0f, 0.0f});
                room::Piece(b, "SocketRim", {0.0f, 0.0f, 0.1f}, P::Torus(0.36f, 0.035f, 40, 8), kGold, 0.7f,
                            {90.0f, 0.0f, 0.0f});
                // "Model" is an empty holder for the clips to move. The key's own tilt of -30
                // degrees is on the object inside it, where the animated values cannot overwrite
                // it.
                b.Child("Model", [](ObjectBuilder& model) {
                    engine::GameObject& key = BuildKeyModel("Key", model.transform(), 0.56f);
                    key.transform().SetLocalEulerAngles({0.0f, 0.0f, -30.0f});
                    SetLayerRecursively(key, 0);  // drawn by the room camera, not the overlay camera
                });
                // The animator goes on the key's root because the clips address "Model" as its
                // direct child.
                auto& animator = b.Get().AddComponent<engine::Animator>();
                animator.SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
                animator.SetController(KeyController());
                auto& key = b.Get().AddComponent<KeyBehaviour>();
                key.SetAnimator(engine::Ref<engine::Animator>(animator));
                keys.emplace_back(key);
            });
        }
    });
    return keys;
}

// Returns the places row by row from the front, left to right. Row 1, column 2 gives "Place5" at
// (1.42, 0.62, 1.6). The places are bare transforms that chests are parented to when dealt.
std::vector<engine::Ref<engine::Transform>> BuildPlaces(ObjectBuilder& root) {
    std::vector<engine::Ref<engine::Transform>> places;
    root.Child("Places", [&](ObjectBuilder& holder) {
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                holder.Child("Place" + std::to_string(r * 3 + c), [&](ObjectBuilder& b) {
                    b.At({kColumnX[c], kRows[r].y, kRows[r].z});
                    places.emplace_back(b.transform());
                });
    });
    return places;
}

// Makes eight key chests and the rewarded one, nine in all, to match the nine places. Adding a
// place needs another chest here, or the manager logs an error when it wakes.
std::vector<engine::Ref<BaseChestBehaviour>> BuildChests(ObjectBuilder& root) {
    std::vector<engine::Ref<BaseChestBehaviour>> chests;
    root.Child("Chests", [&](ObjectBuilder& holder) {
        // One entry for each key chest: true pays coins, false gems, which gives five of coins and
        // three of gems. The order has no effect on where they stand, since they are dealt at
        // random.
        constexpr bool kPaysCoins[] = {true, true, false, true, true, false, true, false};
        int i = 0;
        for (bool coins : kPaysCoins) {
            ChestBehaviour& chest = BuildKeyChest(holder.transform(), "Chest" + std::to_string(i), coins);
            // x runs from -5.2 for the first to 3.9 for the eighth, in a line behind the back wall
            // at z = 4.5.
            chest.transform().SetLocalPosition({(i - 4) * 1.3f, 0.0f, 8.0f});  // out of sight until dealt
            chests.emplace_back(chest);
            ++i;
        }
        RewardedChestBehaviour& rewarded = BuildRewardedChest(holder.transform(), "RewardedChest");
        // Waits in a line of its own, further back than the key chests.
        rewarded.transform().SetLocalPosition({0.0f, 0.0f, 9.5f});
        chests.emplace_back(rewarded);
    });
    return chests;
}

// A button of the room's canvas: the Button sits on a holder that also carries the face's shadow,
// so hiding the button hides all of it.
engine::Button& RoomButton(const std::string& name, engine::Transform& canvas, Vector2 position, Vector2 size,
                           const Color& face, bool shadow) {
    // Position and size apply to the holder, measured from the canvas centre; the face fills it.
    engine::RectTransform& holder = widgets::Rect(name, canvas, {0.5f, 0.5f}, position, size);
    // The shadow is created before the face, so the face is drawn over it. It has the same size
    // and shows only where it is shifted down.
    if (shadow)
        widgets::Box(
            widgets::Rect("Shadow", holder.transform(), {0.5f, 0.5f}, {0.0f, -style::kShadowDrop}, size),
            style::kShadow, size.y * 0.5f);
    // Half the height as corner radius gives fully rounded ends for any button size.
    engine::Image& image = widgets::Box(widgets::Fill("Face", holder.transform()), face, size.y * 0.5f, true);
    engine::Button& button = holder.gameObject().AddComponent<engine::Button>();
    button.SetTargetGraphic(&image);
    return button;
}

// Creates the canvas and hands the hint and both buttons to the manager. Their visibility is left
// as created; the manager sets it on opening, before the room is first shown.
void BuildCanvas(ObjectBuilder& root, ChestOpeningMetaMiniGameManager& manager) {
    root.Child("ChestRoomCanvas", [&](ObjectBuilder& b) {
        engine::GameObject& go = b.Get();
        go.SetLayer(kUILayer);
        // Makes sure the object has a RectTransform before the canvas and the widgets under it use
        // one.
        engine::RectTransform::Require(go);
        auto& canvas = go.AddComponent<engine::Canvas>();
        canvas.SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
        canvas.SetSortingOrder(kChestRoomCanvasSortingOrder);
        auto& scaler = go.AddComponent<engine::CanvasScaler>();
        scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler.SetReferenceResolution(style::kReferenceResolution);
        // Weighs width and height equally, so neither alone decides the scale on tall or wide
        // screens.
        scaler.SetMatchWidthOrHeight(0.5f);

        // The hint under the chests, where the buttons come once the keys are used.
        engine::RectTransform& hint =
            widgets::Rect("Hint", b.transform(), {0.5f, 0.5f}, {0.0f, -236.0f}, {380.0f, 56.0f});
        // The background is see-through, so the room stays visible behind the hint.
        widgets::Box(hint, Color(0.12f, 0.05f, 0.14f, 0.6f), 28.0f);
        widgets::Label(widgets::Fill("Label", hint.transform()), "Tap a chest to open it!", style::kBodyText,
                       style::kInkOnAccent)
            .SetRaycastTarget(false);
        manager.SetHint(engine::Ref<engine::GameObject>(hint.gameObject()));

        // This spans y from -334 to -238 and the hint from -264 to -208, so the two overlap and
        // must not be shown together. The manager hides the hint before it shows the buttons.
        engine::Button& watch = RoomButton("WatchRewardedButton", b.transform(), {0.0f, -286.0f},
                                           {330.0f, 96.0f}, style::kAccent, true);
        // The mark stands left of the centre and the text below is shifted 30 to the right, so the
        // pair looks centred.
        widgets::VideoMark(watch.transform(), {-112.0f, 0.0f}, style::kInkOnAccent, style::kAccent);
        widgets::Label(
            widgets::Rect("Label", watch.transform(), {0.5f, 0.5f}, {30.0f, 0.0f}, {240.0f, 80.0f}),
            "+3 Keys", style::kLineText, style::kInkOnAccent);

        // Its top edge at -356 leaves 22 units below the watch button. It is smaller, paler and
        // without a shadow, so the video offer stands out.
        engine::Button& noThanks = RoomButton("NoThanksButton", b.transform(), {0.0f, -388.0f},
                                              {260.0f, 64.0f}, Color(1.0f, 1.0f, 1.0f, 0.85f), false);
        widgets::Label(widgets::Fill("Label", noThanks.transform()), "No, thanks", style::kBodyText,
                       style::kInk);
        manager.SetButtons(engine::Ref<engine::Button>(watch), engine::Ref<engine::Button>(noThanks));
    });
}

}  // namespace

// Returns the room hidden; the caller shows it through the manager's Open(), which also deals the
// chests.
ChestOpeningMetaMiniGameManager& BuildChestRoom() {
    engine::GameObject& go = engine::GameObject::Create("ChestRoom");
    // Must come before any component is added. The manager's Awake() reads the buttons, places and
    // chests, which are set further down, so it may run only after this function is done.
    go.SetActive(false);  // hidden, and nothing in it wakes before its first visit
    // Everything below is placed relative to this point, so the room can be moved as a whole.
    go.transform().SetPosition(kChestRoomOrigin);
    ObjectBuilder root(go);
    auto& manager = go.AddComponent<ChestOpeningMetaMiniGameManager>();
    manager.SetCustomSkyBox(Sky());
    manager.SetUseSkyBoxAsEnvironmentLightingSource(false);
    manager.SetAmbientColor(kAmbient);
    // The back wall is about 12 units from the camera, well within the shadow distance of 30.
    manager.SetUseCustomShadowDistance(true);
    manager.SetCustomShadowDistance(30.0f);

    root.Child("ChestRoomSun", [&](ObjectBuilder& b) {
        // A directional light depends on its angle alone, so no position is set. It falls from 48
        // degrees above and slightly from the side.
        b.Euler({48.0f, -24.0f, 0.0f}).With<engine::Light>([&](engine::Light& l) {
            l.SetType(engine::LightType::Directional);
            l.SetColor(kSunColor);
            l.SetIntensity(1.05f);
            l.SetShadows(engine::LightShadows::Soft);
            // Registers this light as the sun to use while the room's lighting applies.
            manager.SetCustomSun(engine::Ref<engine::Light>(l));
        });
    });
    root.Child(kChestRoomCameraName, [](ObjectBuilder& b) {
        // From 3.1 up and 7.6 in front, pitched down by 12 degrees, the centre of the view meets
        // the middle row (z = 1.6) at a height of about 1.14, around the middle of its chests.
        b.Tag("MainCamera").At({0.0f, 3.1f, -7.6f}).Euler({12.0f, 0.0f, 0.0f});
        b.With<engine::Camera>([](engine::Camera& c) {
            c.SetFieldOfView(50.0f);
            c.SetNearClipPlane(0.1f);
            c.SetFarClipPlane(60.0f);
            c.SetClearFlags(engine::CameraClearFlags::Skybox);
            c.SetBackgroundColor(kSkyHorizon);
            const auto ui = engine::LayerMask::Of(engine::LayerMask::NameToLayer("UI"));
            // Inverting the mask draws every layer except "UI".
            c.SetCullingMask(engine::LayerMask(~ui.value));
            FitToScreens(c);
        });
        // Turns taps into hits on colliders seen by this camera; without it the chests would not
        // receive them.
        b.With<engine::PhysicsRaycaster>();
    });
    BuildVault(root);
    // Places and chests are handed over separately: which chest stands where is decided at each
    // opening, not here.
    manager.SetChestParents(BuildPlaces(root));
    manager.SetChests(BuildChests(root));
    manager.SetKeyBehaviours(BuildKeys(root));
    BuildCanvas(root, manager);
    return manager;
}

}  // namespace game
