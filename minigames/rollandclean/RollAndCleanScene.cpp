/*
 * Builds the mini-game's object tree: light, camera, canvas with joystick, controller with its
 * level prefabs, and the skin picker. The builder lambda creates the parts in dependency order,
 * because the controller takes references to the manager, camera, canvas and joystick, and the
 * picker needs the canvas. Manager and controller end up pointing at each other. The root is
 * switched off as the last step, so the finished tree stays inactive until something activates it.
 */
#include "minigames/rollandclean/RollAndCleanScene.h"

#include <string>
#include <vector>

#include "core/config/MiniGameTypes.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/math/Color.h"
#include "engine/ui/Joystick.h"
#include "minigames/rollandclean/RollAndCleanController.h"
#include "minigames/rollandclean/RollAndCleanLevels.h"
#include "minigames/rollandclean/RollAndCleanMiniGameManager.h"
#include "minigames/shared/scene/MiniGameCanvas.h"
#include "minigames/shared/scene/StageKit.h"
#include "minigames/shared/scene/ToolIcon.h"
#include "minigames/shared/toolset/ToolSetHandler.h"
#include "minigames/shared/toolset/ToolPickerScene.h"
#include "ui/style/UIWidgets.h"

namespace game::rollandclean {

using engine::Color;
using engine::ObjectBuilder;

namespace {

stage::Lighting RoomLight() {
    stage::Lighting light;
    light.skyTop = {0.60f, 0.80f, 0.98f};
    light.skyHorizon = {0.99f, 0.95f, 0.88f};
    light.ambient = {0.42f, 0.39f, 0.36f};
    light.sunEuler = {58.0f, 20.0f, 0.0f};
    light.sunIntensity = 0.85f;
    return light;
}

// From behind the near edge: the floor fills the upper two thirds, the joystick's third shows the
// near wall.
stage::CameraPose FloorCamera() {
    // Looking down 57 degrees from height 9.6, the view's centre meets y = 0 about 9.6 / tan 57 =
    // 6.2 units ahead, at z near -0.2. Changing height or z without the pitch shifts the floor on
    // screen.
    stage::CameraPose pose;
    pose.position = {0.0f, 9.6f, -6.4f};
    pose.euler = {57.0f, 0.0f, 0.0f};
    pose.fieldOfView = 50.0f;
    pose.background = {0.98f, 0.94f, 0.88f};
    return pose;
}

// A floating joystick over the lower part of the screen: a soft white ring with a coral knob,
// resting at the bottom centre; a press anywhere in the area moves it under the finger.
engine::Joystick& BuildJoystick(engine::Canvas& canvas) {
    engine::RectTransform& area =
        ui_widgets::Rect(kJoystickName, canvas.transform(), {0.5f, 0.0f}, {0.0f, 0.0f}, {540.0f, 400.0f});
    // Alpha 0 keeps the area itself invisible; only the ring and the knob are seen.
    ui_widgets::Box(area, Color(1.0f, 1.0f, 1.0f, 0.0f), 0.0f, true);
    auto& joystick = area.gameObject().AddComponent<engine::Joystick>();
    engine::RectTransform& base =
        ui_widgets::Rect("Base", area.transform(), {0.5f, 0.0f}, {0.0f, 60.0f}, {220.0f, 220.0f});
    ui_widgets::Circle(base, Color(1.0f, 1.0f, 1.0f, 0.45f));
    // The knob is a child of the base, so it travels along when floating mode moves the base to
    // the finger.
    engine::RectTransform& knob =
        ui_widgets::Rect("Knob", base.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {96.0f, 96.0f});
    ui_widgets::Circle(knob, Color(1.0f, 0.45f, 0.38f, 0.95f));
    joystick.SetBackground(&base);
    joystick.SetHandle(&knob);
    joystick.SetMode(engine::Joystick::Mode::Floating);
    // The surface walker treats an axis as input unless it is exactly 0, so it relies on this dead
    // zone to keep a slight tremor of the finger from steering.
    joystick.SetDeadZone(0.08f);
    return joystick;
}

// A roller icon: the cover, its caps and the handle, in the skin's colours.
std::shared_ptr<const engine::Sprite> SkinIcon(int skin) {
    // The three tables are indexed by skin without a check, so skin must be 0 to 2. Raising
    // ToolSetHandler::kVariantCount needs a new row in each of them.
    static const Color covers[3] = {{0.99f, 0.97f, 0.90f}, {0.74f, 0.96f, 0.86f}, {0.86f, 0.78f, 1.0f}};
    static const Color handles[3] = {{1.0f, 0.42f, 0.36f}, {0.24f, 0.60f, 1.0f}, {1.0f, 0.80f, 0.10f}};
    static const Color caps[3] = {{1.0f, 0.78f, 0.20f}, {1.0f, 1.0f, 1.0f}, {0.60f, 0.30f, 0.95f}};
    // The last two entries start and end at the same point, which puts a cap on each end of the
    // cover, at (0.2, 0.62) and (0.8, 0.62). Moving the cover means moving them too.
    return stage::PaintToolIcon("RollerIcon" + std::to_string(skin),
                                {{{0.5f, 0.46f}, {0.7f, 0.22f}, 0.035f, handles[skin]},
                                 {{0.7f, 0.22f}, {0.78f, 0.12f}, 0.06f, caps[skin]},
                                 {{0.2f, 0.62f}, {0.8f, 0.62f}, 0.16f, covers[skin]},
                                 {{0.2f, 0.62f}, {0.2f, 0.62f}, 0.1f, caps[skin]},
                                 {{0.8f, 0.62f}, {0.8f, 0.62f}, 0.1f, caps[skin]}});
}

}  // namespace

engine::Prefab MakeRollAndCleanPrefab() {
    return engine::Prefab("RollAndClean", [](engine::GameObject& rootObject) {
        ObjectBuilder root(rootObject);
        auto& manager = rootObject.AddComponent<RollAndCleanMiniGameManager>();
        manager.SetGameType(MiniGameTypes::RollAndClean);
        stage::ApplyLighting(root, manager, RoomLight());
        engine::Camera& camera = stage::AddCamera(root, kRollCameraName, FloorCamera());

        engine::Canvas& canvas = stage::AddCanvas(root, kRollCanvasName);
        engine::Joystick& joystick = BuildJoystick(canvas);

        root.Child("Controller", [&](ObjectBuilder& b) {
            auto& controller = b.Get().AddComponent<RollAndCleanController>();
            controller.manager = engine::Ref<RollAndCleanMiniGameManager>(manager);
            controller.Canvas = engine::Ref<engine::Canvas>(canvas);
            controller.Camera = engine::Ref<engine::Camera>(camera);
            controller._joystick = engine::Ref<engine::Joystick>(joystick);
            controller.levels = MakeLevelPrefabs();
            // The manager's camera and canvas getters and its Init call after activation all go
            // through this reference.
            manager.controller = engine::Ref<RollAndCleanController>(controller);
        });

        std::vector<RewardedObject> variants(ToolSetHandler::kVariantCount);
        // Only the icons are filled in here; the other fields of each variant keep their defaults.
        for (int skin = 0; skin < ToolSetHandler::kVariantCount; ++skin)
            variants[static_cast<std::size_t>(skin)].Icon = SkinIcon(skin);
        // The strip stands above the joystick's area, on the right.
        ToolSetStripOptions strip;
        strip.anchor = {1.0f, 0.0f};
        // The joystick's area is 400 high from the bottom edge, so 420 leaves a gap of 20. A
        // taller area needs a higher strip.
        strip.position = {-10.0f, 420.0f};
        strip.buttonDiameter = 80.0f;
        ToolSetHandler& toolSet = AddToolPicker(rootObject, canvas, std::move(variants), kBoughtSkinPrice, strip);
        // The manager needs this to tell the picker about deactivation; left unset, that call is
        // skipped without a log.
        manager._toolSetHandler = engine::Ref<ToolSetHandler>(toolSet);
        ListFrontOffers(manager);

        rootObject.SetActive(false);
    });
}

}  // namespace game::rollandclean
