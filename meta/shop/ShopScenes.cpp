/*
 * Builds the heaven and hell shops entirely in code, from one shared recipe and two sets of data.
 * A Look holds the colors, texts and items of a side; Scene turns it into a camera, lights,
 * ground, items, chest and canvas, then hands the parts to the side's minigame component. The
 * camera draws into a texture that the canvas shows behind the cards, so the 3D shop appears as a
 * picture in the UI. Items and cards are made from the same list in the same order, which the
 * minigame relies on to pair them. A finished scene is inactive until it is opened.
 */
#include "meta/shop/ShopScenes.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/minigame/SnapshotTexture.h"
#include "core/scene/SceneShapes.h"
#include "core/util/AnimEventTriggerDetector.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "meta/shop/ChestTimerBehaviour.h"
#include "meta/shop/HeavenShopMetaMinigame.h"
#include "meta/shop/HellShopMetaMinigame.h"
#include "meta/shop/ShopCanvas.h"
#include "meta/shop/ShopCardBuilder.h"
#include "meta/shop/ShopItemModels.h"
#include "meta/shop/ShopMetaCamera.h"
#include "meta/shop/ShopMetaItemBehaviour.h"
#include "meta/shop/ShopMetaRewardedChestBehaviour.h"
#include "meta/shop/ShopMetaUICardBehaviour.h"
#include "ui/UIRootBuilder.h"
#include "ui/style/UIStyle.h"
#include "ui/style/UIWidgets.h"

namespace game {

namespace {

using engine::AnimatedProperty;
using engine::AnimationCurve;
using engine::Color;
using engine::Keyframe;
using engine::ObjectBuilder;
using engine::Vector3;
namespace P = engine::Primitives;
namespace widgets = ui_widgets;

// The camera looks down at 60 degrees from the panning height; an item is seen from 300 above it
// after a flight, so the flight's goal is the point 300 / tan(60) in front of the item's foot.
constexpr float kPitch = 60.0f;
// Relative to the scene root, which itself sits at kShopsPlace.
const Vector3 kCameraStart{-50.0f, ShopMetaCamera::kYPos, -330.0f};
constexpr float kStartFov = 50.0f;
// Narrower than the starting view, so a flight also zooms in on its item.
constexpr float kFlightFov = 34.0f;
// Ends the lid and label curves and also times the "Opened" event, so the payment moves with the
// animation's length.
constexpr float kChestOpenSeconds = 0.7f;
constexpr float kWelcomeSeconds = 2.6f;
// Far below the levels, so nothing of a level casts its shadow on a shop.
const Vector3 kShopsPlace{0.0f, -4000.0f, 0.0f};

// Describes an item together with its card: kind, place and tier shape the model, while price,
// picture color and prerequisites go to the card.
struct ItemPlace {
    ShopItemKind kind;
    Vector3 at;
    Tier tier;
    int price;
    Color picture;
    std::vector<Prerequisite> prerequisites;
};

// The first card is for sale from the start; the second goes on sale once one first-tier item is
// bought, the third once both are, the fourth once the second-tier item is.
std::vector<Prerequisite> Needs(int count, Tier tier) {
    // A count of 0 yields an empty list, that is, a card without conditions. Needs(2, Tier::Tier1)
    // yields one condition asking for two first-tier items.
    if (count == 0) return {};
    return {Prerequisite{PrerequisiteType::TierCount, count, tier, {}}};
}

// Everything that differs between the two sides. The building functions read it and branch on
// heaven only where the shapes, names or glow differ.
struct Look {
    std::string name;
    bool heaven = true;
    Color skyTop, skyHorizon, skyGround;
    Color ambient, sun;
    float sunIntensity = 1.0f;
    Vector3 sunEuler;
    Color sea, ground, groundEdge, path, cloud;
    bool seaGlows = false;
    Color chestBody, chestBand;
    Color cardInk;
    std::string welcome;
    std::vector<ItemPlace> items;
};

Look HeavenLook() {
    Look l;
    l.name = "HeavenShop";
    l.heaven = true;
    l.skyTop = {0.56f, 0.78f, 1.0f, 1};
    l.skyHorizon = {1.0f, 0.98f, 0.93f, 1};
    l.skyGround = {0.90f, 0.95f, 1.0f, 1};
    l.ambient = {0.50f, 0.50f, 0.56f, 1};
    l.sun = {1.0f, 0.97f, 0.90f, 1};
    l.sunIntensity = 0.7f;
    l.sunEuler = {55.0f, -35.0f, 0.0f};
    l.sea = {0.72f, 0.86f, 1.0f, 1};
    l.ground = {0.70f, 0.82f, 1.0f, 1};
    l.groundEdge = {1.0f, 1.0f, 1.0f, 1};
    l.path = {1.0f, 0.82f, 0.32f, 1};
    l.cloud = {1.0f, 1.0f, 1.0f, 1};
    l.chestBody = {0.98f, 0.97f, 0.94f, 1};
    l.chestBand = {1.0f, 0.76f, 0.20f, 1};
    l.cardInk = ui_style::kInk;
    l.welcome = "Welcome to Heaven!";
    // The places form a two by two grid, with x at -120 or 20 and z at -150 or -20. Its middle is
    // (-50, -85), the center of the island, so a moved grid needs a moved island as well.
    l.items = {{ShopItemKind::Fountain, {-120, 0, -150}, Tier::Tier1, 100, {0.55f, 0.80f, 1.0f, 1}, Needs(0, Tier::Tier1)},
               {ShopItemKind::LightTree, {20, 0, -150}, Tier::Tier1, 200, {0.56f, 0.90f, 0.72f, 1}, Needs(1, Tier::Tier1)},
               {ShopItemKind::Temple, {-120, 0, -20}, Tier::Tier2, 400, {0.97f, 0.96f, 0.92f, 1}, Needs(2, Tier::Tier1)},
               {ShopItemKind::Gate, {20, 0, -20}, Tier::Tier3, 800, {1.0f, 0.82f, 0.35f, 1}, Needs(1, Tier::Tier2)}};
    return l;
}

// Same structure and item places as heaven, at half the prices: 50, 100, 200 and 400.
Look HellLook() {
    Look l;
    l.name = "HellShop";
    l.heaven = false;
    l.skyTop = {0.16f, 0.02f, 0.03f, 1};
    l.skyHorizon = {0.80f, 0.24f, 0.08f, 1};
    l.skyGround = {0.25f, 0.04f, 0.02f, 1};
    l.ambient = {0.46f, 0.22f, 0.18f, 1};
    l.sun = {1.0f, 0.62f, 0.36f, 1};
    l.sunIntensity = 0.95f;
    l.sunEuler = {40.0f, 30.0f, 0.0f};
    l.sea = {0.95f, 0.36f, 0.06f, 1};
    // Makes Ground draw the sea unlit, so it keeps its full color whatever the light.
    l.seaGlows = true;
    l.ground = {0.42f, 0.13f, 0.12f, 1};
    l.groundEdge = {0.30f, 0.09f, 0.09f, 1};
    l.path = {1.0f, 0.55f, 0.12f, 1};
    l.cloud = {0.28f, 0.24f, 0.26f, 1};
    l.chestBody = {0.20f, 0.17f, 0.19f, 1};
    l.chestBand = {1.0f, 0.72f, 0.18f, 1};
    l.cardInk = {0.22f, 0.06f, 0.06f, 1};
    l.welcome = "Welcome to Hell!";
    l.items = {{ShopItemKind::Cauldron, {-120, 0, -150}, Tier::Tier1, 50, {0.55f, 1.0f, 0.32f, 1}, Needs(0, Tier::Tier1)},
               {ShopItemKind::Volcano, {20, 0, -150}, Tier::Tier1, 100, {1.0f, 0.48f, 0.10f, 1}, Needs(1, Tier::Tier1)},
               {ShopItemKind::Throne, {-120, 0, -20}, Tier::Tier2, 200, {0.80f, 0.14f, 0.16f, 1}, Needs(2, Tier::Tier1)},
               {ShopItemKind::Lantern, {20, 0, -20}, Tier::Tier3, 400, {1.0f, 0.60f, 0.20f, 1}, Needs(1, Tier::Tier2)}};
    return l;
}

// Reaches only the children that exist at the time of the call; objects added afterwards keep
// their own layer.
void SetLayerRecursively(engine::Transform& t, int layer) {
    t.gameObject().SetLayer(layer);
    for (int i = 0; i < t.ChildCount(); ++i) SetLayerRecursively(*t.GetChild(i), layer);
}

// Adds one colored mesh as a child. With glow the material is unlit and the gloss value has no
// effect.
void Piece(ObjectBuilder& parent, const Vector3& at, std::shared_ptr<engine::Mesh> mesh, const Color& color,
           float gloss = 0.1f, bool glow = false) {
    parent.Child("Piece", [&](ObjectBuilder& b) {
        b.At(at).Apply(glow ? shapes::Shape(std::move(mesh), shapes::Unlit(color)) : shapes::Shape(std::move(mesh), color, gloss));
    });
}

// The ground: a sea far below, the island, stepping stones between the items and puffs (heaven)
// or rocks (hell) round its edge.
void Ground(ObjectBuilder& scene, const Look& look) {
    Piece(scene, {-50, -40, -60}, P::Plane({2400, 2400}, 1, 1), look.sea, 0.1f, look.seaGlows);
    // The wider, lower disc shows as a rim 10 units broad around the walkable one, 235 against 225
    // in radius. Taken as centered on its position, the upper disc has its top at -2.5 + 5 / 2 =
    // 0, the height at which the items stand.
    Piece(scene, {-50, -12, -85}, P::Cylinder(235, 18, 64), look.groundEdge);
    Piece(scene, {-50, -2.5f, -85}, P::Cylinder(225, 5, 64), look.ground);
    for (int i = 0; i < 16; ++i) {
        // Sixteen steps of 22.5 degrees make a full circle. The radius of 232 lies between those
        // of the two discs, so the pieces cover the edge; i = 4 lands at about (-50, -6, 147).
        const float a = i * 6.2831853f / 16.0f;
        const Vector3 at{-50 + std::cos(a) * 232, -6, -85 + std::sin(a) * 232};
        // The remainders vary the sizes without random numbers, so each build looks alike: puffs
        // cycle through 30, 36 and 42, rocks through widths of 20, 27 and 34 and heights of 40 to
        // 70.
        if (look.heaven)
            Piece(scene, at, P::Sphere(30.0f + (i % 3) * 6.0f, 20, 14), look.groundEdge, 0.05f);
        else
            Piece(scene, at, P::Cone(20.0f + (i % 3) * 7.0f, 40.0f + (i % 4) * 10.0f, 8), look.groundEdge);
    }
    for (int i = 0; i < 9; ++i) {
        // Runs from 0 to 1 over the nine stones, taking z from -260 to 20 while the sine sways x
        // by up to 22. The middle stone, t = 0.5, lies near (-46.9, 0.5, -120).
        const float t = i / 8.0f;
        Piece(scene, {-50 + std::sin(t * 6.0f) * 22.0f, 0.5f, -260 + t * 280}, P::Cylinder(7, 1.2f, 24), look.path,
              0.5f, !look.heaven);
    }
}

// Leaves the sky, ambient color and shadow distance with the minigame component instead of
// applying them here. Only the sun is an object of the scene, so it goes inactive together with
// the shop.
void Lighting(ObjectBuilder& scene, ShopMetaMinigame& shop, const Look& look) {
    auto sky = std::make_shared<engine::Material>(engine::ShaderKind::Skybox, look.name + "Sky");
    sky->SetColor("_SkyColor", look.skyTop);
    sky->SetColor("_HorizonColor", look.skyHorizon);
    sky->SetColor("_GroundColor", look.skyGround);
    shop.SetCustomSkyBox(std::move(sky));
    // The ambient light comes from the color set next, not from the sky's gradient.
    shop.SetUseSkyBoxAsEnvironmentLightingSource(false);
    shop.SetAmbientColor(look.ambient);
    shop.SetUseCustomShadowDistance(true);
    shop.SetCustomShadowDistance(900.0f);
    scene.Child("Sun", [&](ObjectBuilder& b) {
        b.Euler(look.sunEuler).With<engine::Light>([&](engine::Light& l) {
            l.SetType(engine::LightType::Directional);
            l.SetColor(look.sun);
            l.SetIntensity(look.sunIntensity);
            l.SetShadows(engine::LightShadows::Soft);
            l.SetShadowStrength(0.5f);
            shop.SetCustomSun(engine::Ref<engine::Light>(l));
        });
    });
}

// Built once and shared by both chests. The curves find their targets by the child names "Lid" and
// "Label", so a chest must use exactly these names.
std::shared_ptr<const engine::AnimatorController> ChestController() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto open = std::make_shared<engine::AnimationClip>("ShopChest_Open");
        // The lid swings past its resting angle to -118 degrees and falls back to -105, which
        // gives the opening a small bounce.
        open->SetCurve("Lid", AnimatedProperty::LocalEulerX,
                       AnimationCurve({Keyframe(0, 0), Keyframe(0.45f, -118), Keyframe(kChestOpenSeconds, -105)}));
        for (AnimatedProperty p : {AnimatedProperty::LocalScaleX, AnimatedProperty::LocalScaleY, AnimatedProperty::LocalScaleZ})
            open->SetCurve("Label", p, AnimationCurve({Keyframe(0, 0), Keyframe(0.5f, 0.42f), Keyframe(kChestOpenSeconds, 0.35f)}));
        // Fires on the last key, when the label has its final size. The chest compares the text
        // "Opened" literally; with another word the money would wait until the scene closes.
        open->AddEvent(kChestOpenSeconds, "OnAnimEvent", "Opened");
        // Shut, with the label hidden, whenever the scene shows again.
        auto closed = std::make_shared<engine::AnimationClip>("ShopChest_Closed");
        closed->SetCurve("Lid", AnimatedProperty::LocalEulerX, AnimationCurve({Keyframe(0, 0)}));
        for (AnimatedProperty p : {AnimatedProperty::LocalScaleX, AnimatedProperty::LocalScaleY, AnimatedProperty::LocalScaleZ})
            closed->SetCurve("Label", p, AnimationCurve({Keyframe(0, 0)}));
        auto c = std::make_shared<engine::AnimatorController>("ShopChest");
        // The name must match the trigger that the chest sets after a granted reward.
        c->AddTrigger("Open");
        c->AddState("Closed", closed).loop = true;
        c->AddState("Open", open);
        // ToSelf(false) keeps a repeated trigger from restarting an opening that already plays.
        c->AddAnyStateTransition("Open").When("Open").ToSelf(false);
        return c;
    }();
    return controller;
}

engine::Text& WorldLabel(ObjectBuilder& parent, const std::string& name, const Vector3& at, float scale,
                         const Color& plate, const Color& ink, const std::string& text) {
    // Filled inside the callback and dereferenced at the end, which requires Child to run its
    // callback before it returns. Chest uses the same pattern.
    engine::Text* label = nullptr;
    parent.Child(name, [&](ObjectBuilder& b) {
        // The tilt equals the camera's pitch, so the label faces the viewer squarely.
        b.At(at).Euler({kPitch, 0, 0}).Scale(scale);
        // The size is in canvas units and shrinks with the scale: at 0.2 a label measures 40 by 16
        // in the scene.
        engine::RectTransform::Require(b.Get()).SetSizeDelta({200, 80});
        b.Get().AddComponent<engine::Canvas>().SetRenderMode(engine::RenderMode::WorldSpace);
        widgets::Box(widgets::Fill("Plate", b.transform()), plate, 40.0f);
        label = &widgets::Label(widgets::Fill("Text", b.transform()), text, 54, ink);
        label->SetRaycastTarget(false);
    });
    return *label;
}

ShopMetaRewardedChestBehaviour& Chest(ObjectBuilder& scene, const Look& look) {
    ShopMetaRewardedChestBehaviour* chest = nullptr;
    scene.Child("Chest", [&](ObjectBuilder& b) {
        // Stands on the island's middle line, x = -50, between the left and right items.
        b.At({-50, 0, -95}).Euler({0, 0, 0});
        // The body is 18 high and centered at y = 9, so it rests on the ground and ends at 18, the
        // height of the lid's hinge.
        Piece(b, {0, 9, 0}, P::RoundedBox({34, 18, 22}, 3, 3), look.chestBody, 0.3f);
        Piece(b, {0, 9, -11.2f}, P::RoundedBox({6, 16, 1.5f}, 0.6f, 2), look.chestBand, 0.8f);
        Piece(b, {-12, 9, 0}, P::RoundedBox({3, 18.6f, 22.6f}, 1, 2), look.chestBand, 0.8f);
        Piece(b, {12, 9, 0}, P::RoundedBox({3, 18.6f, 22.6f}, 1, 2), look.chestBand, 0.8f);
        b.Child("Lid", [&](ObjectBuilder& lid) {
            lid.At({0, 18, 11});  // hinged at the back
            // The offset of -11 cancels the hinge's z of 11, so the shut lid lies centered over
            // the body while still turning about its back edge.
            Piece(lid, {0, 3, -11}, P::RoundedBox({34.6f, 7, 22.6f}, 3, 3), look.chestBody, 0.3f);
            Piece(lid, {0, 3.5f, -11}, P::RoundedBox({6, 7.4f, 23.2f}, 1, 2), look.chestBand, 0.8f);
            Piece(lid, {0, 1, -22.8f}, P::Sphere(2.6f, 16, 10), look.chestBand, 0.9f);
        });
        Piece(b, {0, 17, 0}, P::Sphere(9, 20, 12), ui_style::kCoinGold, 0.5f, true);  // the glow inside
        // The scale of 0 hides the amount until the opening clip enlarges the label; the text is
        // replaced when a reward is drawn.
        engine::Text& money = WorldLabel(b, "Label", {0, 38, -4}, 0.0f, ui_style::kCard, ui_style::kInk, "0");
        engine::Text& timerText =
            WorldLabel(b, "Timer", {0, 1, -27}, 0.2f, Color(0.1f, 0.1f, 0.14f, 0.75f), ui_style::kInkOnAccent, "05:00");
        // The box is wider and deeper than the body, 40 by 28 against 34 by 22, and reaches from y
        // = -1 to 25.
        b.With<engine::BoxCollider>([](engine::BoxCollider& c) {
            c.SetCenter({0, 12, 0});
            c.SetSize({40, 26, 28});
        });
        auto& animator = b.Get().AddComponent<engine::Animator>();
        // Unscaled time lets the opening finish, and so the chest pay, even while the game's time
        // scale is 0. The welcome panel uses it too.
        animator.SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
        animator.SetController(ChestController());
        auto& relay = b.Get().AddComponent<AnimEventTriggerDetector>();
        auto& timer = b.Get().AddComponent<ChestTimerBehaviour>();
        timer.SetText(engine::Ref<engine::Text>(timerText));
        chest = &b.Get().AddComponent<ShopMetaRewardedChestBehaviour>();
        // The heaven chest pays primary money, the hell chest secondary.
        chest->SetIsPrimaryScore(look.heaven);
        chest->SetAnimator(engine::Ref<engine::Animator>(animator));
        chest->SetAnimEventTriggerDetector(engine::Ref<AnimEventTriggerDetector>(relay));
        chest->SetMoneyAmountText(engine::Ref<engine::Text>(money));
        chest->SetChestTimer(engine::Ref<ChestTimerBehaviour>(timer));
    });
    return *chest;
}

std::shared_ptr<const engine::AnimatorController> WelcomeController() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto show = std::make_shared<engine::AnimationClip>("ShopWelcome_Show");
        // The panel pops up to 1.08 in 0.3 seconds, settles at 1 by 0.45, holds until 2.6 - 0.3 =
        // 2.3 and shrinks to 0 at 2.6. All the later keys follow kWelcomeSeconds.
        widgets::ScaleCurve(*show, "Panel",
                            AnimationCurve({Keyframe(0, 0), Keyframe(0.3f, 1.08f), Keyframe(0.45f, 1),
                                            Keyframe(kWelcomeSeconds - 0.3f, 1), Keyframe(kWelcomeSeconds, 0)}));
        // Sent when the panel has shrunk to nothing, so hiding the screen at this point causes no
        // visible jump.
        show->AddEvent(kWelcomeSeconds, "OnAnimCompleted");
        auto c = std::make_shared<engine::AnimatorController>("ShopWelcome");
        c->AddState("Show", show);
        return c;
    }();
    return controller;
}

WelcomeScreen& Welcome(engine::Transform& root, const Look& look) {
    engine::RectTransform& rect = widgets::Fill("Welcome", root);
    // The clip scales the child called "Panel", so this name must stay the same as in
    // WelcomeController. The card and its texts sit inside and scale along.
    engine::RectTransform& holder = widgets::Rect("Panel", rect.transform(), {0.5f, 0.5f}, {0, 160}, {440, 150});
    engine::Image& panel = widgets::Card("Card", holder.transform(), {0.5f, 0.5f}, {0, 0}, {440, 150}, ui_style::kCard,
                                         ui_style::kCardRadius);
    widgets::Label(widgets::Rect("Title", panel.transform(), {0.5f, 1.0f}, {0, -48}, {420, 60}), look.welcome, 44,
                   look.cardInk);
    widgets::Label(widgets::Rect("Hint", panel.transform(), {0.5f, 0.0f}, {0, 40}, {420, 50}),
                   "Buy a card to reveal its treasure", ui_style::kBodyText, ui_style::kInk);
    auto& animator = rect.gameObject().AddComponent<engine::Animator>();
    animator.SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    animator.SetController(WelcomeController());
    auto& welcome = rect.gameObject().AddComponent<WelcomeScreen>();
    // Hidden from the start, so the greeting does not play merely because the canvas becomes
    // active.
    rect.gameObject().SetActive(false);
    return welcome;
}

// Assembles one side's scene; Side is the minigame component to add, and it must accept the
// setters used at the end. The order matters in two places: the shop layer is assigned after the
// 3D parts exist but before the canvas does, and the components are handed over once all of them
// are built.
template <class Side>
ShopMetaMinigame& Scene(const Look& look) {
    ObjectBuilder scene(engine::GameObject::Create(look.name));
    scene.At(kShopsPlace);
    Side& shop = scene.Get().AddComponent<Side>();
    // The link between the two halves of the scene: the camera renders into this texture and the
    // canvas displays it.
    const std::shared_ptr<engine::RenderTexture> picture = MakeSnapshotTexture();

    engine::Ref<ShopMetaCamera> camera;
    scene.Child("ShopCamera", [&](ObjectBuilder& b) {
        b.At(kCameraStart).Euler({kPitch, 0, 0});
        b.With<engine::Camera>([&](engine::Camera& c) {
            c.SetTargetTexture(picture);
            c.SetFieldOfView(kStartFov);
            c.SetNearClipPlane(5.0f);
            c.SetFarClipPlane(2500.0f);
            c.SetClearFlags(engine::CameraClearFlags::Skybox);
            // The camera draws only the shop layer, so a 3D part left on another layer would be
            // missing from the picture.
            c.SetCullingMask(engine::LayerMask::Of(kShopLayer));
        });
        camera = engine::Ref<ShopMetaCamera>(b.Get().AddComponent<ShopMetaCamera>());
    });
    Lighting(scene, shop, look);
    Ground(scene, look);

    std::vector<engine::Ref<ShopMetaItemBehaviour>> items;
    // Keeps the order of look.items, as the card loop does, so that item i belongs to card i.
    for (const ItemPlace& place : look.items)
        items.emplace_back(BuildShopItem(scene.transform(), place.kind, place.at, place.tier, look.cloud));
    ShopMetaRewardedChestBehaviour& chest = Chest(scene, look);
    // Has to follow the items and the chest to include them, and precede the canvas, which gets
    // the UI layer instead.
    SetLayerRecursively(scene.transform(), kShopLayer);

    std::vector<engine::Ref<ShopMetaUICardBehaviour>> cards;
    engine::Ref<ShopCanvas> input;
    scene.Child("ShopCanvas", [&](ObjectBuilder& b) {
        b.Layer(kUILayer);
        b.With<engine::Canvas>([](engine::Canvas& c) {
            c.SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
            c.SetSortingOrder(kShopSortingOrder);
        });
        b.With<engine::CanvasScaler>([](engine::CanvasScaler& s) {
            s.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
            s.SetReferenceResolution(ui_style::kReferenceResolution);
            // Weighs width and height equally when scaling, so neither alone decides the size of
            // the UI.
            s.SetMatchWidthOrHeight(0.5f);
        });
        engine::Transform& root = b.transform();
        // Created before the cards and the welcome screen, so these are drawn on top of the shop's
        // picture.
        engine::GameObject& surface = widgets::Fill("ShopPicture", root).gameObject();
        auto& raw = surface.AddComponent<engine::RawImage>();
        raw.SetTexture(picture);
        // Needed for taps and drags on the picture to reach the ShopCanvas on the same object.
        raw.SetRaycastTarget(true);
        auto& canvas = surface.AddComponent<ShopCanvas>();
        canvas.SetShopCamera(camera);
        engine::RectTransform& row = widgets::Rect("Cards", root, {0.5f, 0.0f}, {0.0f, 110.0f},
                                                   {4 * (kShopCardWidth + 12.0f), kShopCardHeight});
        // How far in front of an item the camera must stop to look at it with its fixed pitch: 300
        // / tan(60) is about 173.2. The fountain at z = -150 thus gets a flight goal at z =
        // -323.2.
        const float ahead = ShopMetaCamera::kFlightHeight / std::tan(kPitch * 3.14159265f / 180.0f);
        for (std::size_t i = 0; i < look.items.size(); ++i) {
            const ItemPlace& place = look.items[i];
            // Names count from 1, as in "HeavenCard1". Subtracting 1.5 centers the four cards on
            // the row: they sit at -1.5, -0.5, 0.5 and 1.5 slots, a slot being the card width plus
            // a gap of 12. A fifth item would need both this number and the row's width changed.
            ShopCardLook card{.name = std::string(look.heaven ? "HeavenCard" : "HellCard") + std::to_string(i + 1),
                              .position = {(static_cast<float>(i) - 1.5f) * (kShopCardWidth + 12.0f), 0.0f},
                              .price = place.price,
                              .primaryMoney = look.heaven,
                              .itemColor = place.picture};
            ShopMetaUICardBehaviour& built = BuildShopCard(row.transform(), card);
            // The flight ends 300 above the point in front of the item from which the camera's
            // view falls on it.
            built.SetSequence(AnimationSequence{place.at + Vector3(0, 25, -ahead), kFlightFov});
            built.SetPrerequisites(place.prerequisites);
            cards.emplace_back(built);
        }
        // Added after the card row, so the greeting appears in front of the cards.
        canvas.SetWelcomeScreen(engine::Ref<WelcomeScreen>(Welcome(root, look)));
        input = engine::Ref<ShopCanvas>(canvas);
    });

    shop.SetShopCamera(camera);
    shop.SetChest(engine::Ref<ShopMetaRewardedChestBehaviour>(chest));
    shop.SetCanvas(input);
    // Both lists must have the same length and order, since Open pairs them by index and skips a
    // card that has no item.
    shop.SetItems(std::move(items));
    shop.SetCards(std::move(cards));
    // The scene stays off, and its camera with it, until Open activates the root.
    scene.Get().SetActive(false);
    return shop;
}

}  // namespace

// The downcast is valid because Scene created exactly this component type and returns it through
// its base class.
HeavenShopMetaMinigame& BuildHeavenShopScene() {
    return static_cast<HeavenShopMetaMinigame&>(Scene<HeavenShopMetaMinigame>(HeavenLook()));
}

// The type named in the cast must be the one given to Scene, here the hell side for both.
HellShopMetaMinigame& BuildHellShopScene() {
    return static_cast<HellShopMetaMinigame&>(Scene<HellShopMetaMinigame>(HellLook()));
}

}  // namespace game
