/*
 * Builds the whole mini-game as one inactive object tree and wires its parts together by
 * reference. The canvas and its input surface come before the levels, because each slime is given
 * the input component while it is built. The tool variants are tied together by index alone: the
 * icon, the material in ToolMaterials and the picker entry with the same number belong to one
 * slime.
 */
#include "minigames/keyboardcleaning/KeyboardCleaningScene.h"

#include <string>
#include <vector>

#include "core/config/MiniGameTypes.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/math/Color.h"
#include "minigames/keyboardcleaning/KC_Gameplay.h"
#include "minigames/keyboardcleaning/KC_InputManager.h"
#include "minigames/keyboardcleaning/KC_LevelBehaviour.h"
#include "minigames/keyboardcleaning/KC_MinigameManager.h"
#include "minigames/keyboardcleaning/KeyboardLevels.h"
#include "minigames/shared/scene/MiniGameCanvas.h"
#include "minigames/shared/scene/StageKit.h"
#include "minigames/shared/scene/ToolIcon.h"
#include "minigames/shared/toolset/ToolPickerScene.h"

namespace game::keyboardcleaning {

using engine::Color;
using engine::ObjectBuilder;

namespace {

stage::Lighting DeskLight() {
    stage::Lighting light;
    light.skyTop = {0.62f, 0.80f, 0.98f};
    light.skyHorizon = {0.99f, 0.95f, 0.90f};
    light.ambient = {0.44f, 0.41f, 0.38f};
    light.sunEuler = {60.0f, 20.0f, 0.0f};
    light.sunIntensity = 0.85f;
    return light;
}

// Position and pitch belong together: from a height of 9.4, a view 66 degrees down meets the desk
// about 9.4 / tan(66) = 4.19 further on, at z = -0.01, so the view is centred on the board at the
// origin. Changing one of them alone moves the keyboard out of the middle.
stage::CameraPose KeyboardCamera() {
    stage::CameraPose pose;
    pose.position = {0.0f, 9.4f, -4.2f};
    pose.euler = {66.0f, 0.0f, 0.0f};
    pose.fieldOfView = 52.0f;
    pose.background = {0.99f, 0.95f, 0.90f};
    return pose;
}

// A slime jar: the lid and the glass with the slime's colour inside.
std::shared_ptr<const engine::Sprite> SlimeIcon(int variant) {
    // The same three colours in the same order as MakeSlimeMaterials, so the jar shows the slime
    // it gives. The variant indexes this table directly and has to be 0, 1 or 2.
    static const Color colours[3] = {{0.55f, 0.95f, 0.30f}, {1.0f, 0.50f, 0.76f}, {0.62f, 0.42f, 1.0f}};
    return stage::PaintToolIcon("SlimeIcon" + std::to_string(variant),
                                {{{0.5f, 0.3f}, {0.5f, 0.55f}, 0.26f, Color(0.88f, 0.94f, 1.0f)},
                                 {{0.5f, 0.32f}, {0.5f, 0.48f}, 0.2f, colours[variant]},
                                 {{0.3f, 0.84f}, {0.7f, 0.84f}, 0.06f, Color(1.0f, 0.45f, 0.38f)}});
}

}  // namespace

engine::Prefab MakeKeyboardCleaningPrefab() {
    return engine::Prefab("KeyboardCleaning", [](engine::GameObject& rootObject) {
        ObjectBuilder root(rootObject);
        auto& manager = rootObject.AddComponent<KC_MinigameManager>();
        manager.SetGameType(MiniGameTypes::KeyboardCleaning);
        stage::ApplyLighting(root, manager, DeskLight());
        manager._camera = engine::Ref<engine::Camera>(stage::AddCamera(root, kKeyboardCameraName, KeyboardCamera()));
        manager.ToolMaterials = MakeSlimeMaterials();

        engine::Canvas& canvas = stage::AddCanvas(root, kKeyboardCanvasName);
        engine::GameObject& surface = stage::AddInputSurface(canvas, "InputSurface");
        const engine::Ref<KC_InputManager> input(surface.AddComponent<KC_InputManager>());

        root.Child("Gameplay", [&](ObjectBuilder& b) {
            auto& gameplay = b.Get().AddComponent<KC_Gameplay>();
            // The list position is the level index, so the levels have to be added in this order.
            for (int index = 0; index < kLevelCount; ++index)
                gameplay._levelsList.emplace_back(BuildLevel(b, index, input));
            manager._gamePlay = engine::Ref<KC_Gameplay>(gameplay);
        });

        std::vector<RewardedObject> variants(ToolSetHandler::kVariantCount);
        // Only the icon is filled in here; the other fields of each entry keep their defaults
        // until the picker gets the list.
        for (int variant = 0; variant < ToolSetHandler::kVariantCount; ++variant)
            variants[static_cast<std::size_t>(variant)].Icon = SlimeIcon(variant);
        manager._toolSetHandler =
            engine::Ref<ToolSetHandler>(AddToolPicker(rootObject, canvas, std::move(variants), kBoughtSlimePrice));
        ListFrontOffers(manager);

        // Switched off last, when all references are set; the template stays inactive until a game
        // made from it is activated.
        rootObject.SetActive(false);
    });
}

}  // namespace game::keyboardcleaning
