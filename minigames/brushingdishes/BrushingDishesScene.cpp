/*
 * Assembles the whole template: light, camera, kitchen, input surface, levels and tool picker, all
 * hung under one root and connected through the manager's references. The levels are built before
 * the picker because their brush models have to be sorted into the picker's variants first.
 */
#include "minigames/brushingdishes/BrushingDishesScene.h"

#include <vector>

#include "core/config/MiniGameTypes.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/math/Color.h"
#include "engine/render/Primitives.h"
#include "minigames/brushingdishes/BrushTools.h"
#include "minigames/brushingdishes/BrushingDishesInputManager.h"
#include "minigames/brushingdishes/BrushingDishesLevelManager.h"
#include "minigames/brushingdishes/BrushingDishesLevels.h"
#include "minigames/brushingdishes/BrushingDishesMinigameManager.h"
#include "minigames/shared/scene/MiniGameCanvas.h"
#include "minigames/shared/scene/StageKit.h"
#include "minigames/shared/toolset/ToolPickerScene.h"
#include "minigames/shared/toolset/ToolSetHandler.h"

namespace game::brushingdishes {

using engine::Color;
using engine::ObjectBuilder;

namespace {

stage::Lighting KitchenLight() {
    stage::Lighting light;
    light.skyTop = {0.70f, 0.86f, 0.98f};
    light.skyHorizon = {0.97f, 0.97f, 0.95f};
    light.skyGround = {0.93f, 0.90f, 0.86f};
    light.ambient = {0.45f, 0.43f, 0.41f};
    light.sunColor = {1.0f, 0.97f, 0.92f};
    light.sunEuler = {58.0f, 20.0f, 0.0f};
    light.sunIntensity = 0.85f;
    return light;
}

// Pitched down by 58 degrees from a height of 5.3, the view's centre meets the counter at about z
// = -2.9 + 5.3 / tan(58°) = 0.41, near the dish's z of 0.3. Moving kDishPlace therefore calls for
// a new pose.
stage::CameraPose CounterCamera() {
    stage::CameraPose pose;
    pose.position = {0.0f, 5.3f, -2.9f};
    pose.euler = {58.0f, 0.0f, 0.0f};
    pose.fieldOfView = 46.0f;
    pose.background = {0.96f, 0.96f, 0.94f};
    return pose;
}

void BuildKitchen(ObjectBuilder& root) {
    root.Child("Kitchen", [](ObjectBuilder& k) {
        k.Child("Counter", [](ObjectBuilder& b) {
            // Half the height of 0.3 equals the offset of -0.15, which puts the counter's top at y
            // = 0. The heights of the dish and the towel count from there.
            b.At({0.0f, -0.15f, 1.0f})
                .Apply(stage::Shape(engine::Primitives::RoundedBox({7.0f, 0.3f, 6.0f}, 0.08f, 3), Color(0.62f, 0.88f, 0.80f), 0.2f));
        });
        k.Child("Wall", [](ObjectBuilder& b) {
            b.At({0.0f, 1.5f, 3.6f})
                .Apply(stage::Shape(engine::Primitives::Box({8.0f, 3.4f, 0.2f}), Color(0.97f, 0.97f, 0.96f), 0.3f));
        });
        for (int i = -3; i <= 3; ++i)
            k.Child("Grout", [i](ObjectBuilder& b) {
                // The wall's front lies at 3.6 - 0.1 = 3.5 and the strips end at 3.495, so the
                // faces do not coincide and flicker. Seven strips stand 0.6 apart, from x = -1.8
                // to 1.8.
                b.At({static_cast<float>(i) * 0.6f, 1.5f, 3.49f})
                    .Apply(stage::Shape(engine::Primitives::Box({0.025f, 3.4f, 0.01f}), Color(0.85f, 0.87f, 0.88f)));
            });
        k.Child("Towel", [](ObjectBuilder& b) {
            b.At({-1.9f, 0.03f, 1.6f})
                .Euler({0.0f, 18.0f, 0.0f})
                .Apply(stage::Shape(engine::Primitives::RoundedBox({0.9f, 0.06f, 0.6f}, 0.03f, 3), Color(1.0f, 0.78f, 0.35f), 0.05f));
        });
    });
}

}  // namespace

engine::Prefab MakeBrushingDishesPrefab() {
    return engine::Prefab("BrushingDishes", [](engine::GameObject& rootObject) {
        ObjectBuilder root(rootObject);
        auto& manager = rootObject.AddComponent<BrushingDishesMinigameManager>();
        manager.SetGameType(MiniGameTypes::BrushingDishes);
        stage::ApplyLighting(root, manager, KitchenLight());
        manager.Camera = engine::Ref<engine::Camera>(stage::AddCamera(root, kDishCameraName, CounterCamera()));
        BuildKitchen(root);

        engine::Canvas& canvas = stage::AddCanvas(root, "DishCanvas");
        manager.Canvas = engine::Ref<engine::Canvas>(canvas);
        engine::GameObject& surface = stage::AddInputSurface(canvas, kInputSurfaceName);
        manager.InputManager = engine::Ref<BrushingDishesInputManager>(surface.AddComponent<BrushingDishesInputManager>());

        // Given its full size in advance, because models and icons are filled in by variant index
        // and not appended.
        std::vector<RewardedObject> variants(kBrushVariantCount);
        root.Child("Levels", [&](ObjectBuilder& levels) {
            for (int index = 0; index < kLevelCount; ++index) {
                BrushingDishesLevelManager& level = BuildLevel(levels, index);
                manager.LevelPrefabs.emplace_back(level);
                // Collects model v of each level under variant v, so with two levels a variant
                // holds two pieces and a chosen brush applies to whichever level is played. The
                // double bound keeps both indices in range should the two lists differ in length.
                for (std::size_t v = 0; v < level.Tools.size() && v < variants.size(); ++v)
                    variants[v].ObjectPieces.emplace_back(level.Tools[v]->transform());
            }
        });
        for (int variant = 0; variant < kBrushVariantCount; ++variant)
            variants[static_cast<std::size_t>(variant)].Icon = MakeBrushIcon(variant);

        // The variants are moved into the picker here, so their pieces and icons have to be
        // complete by now.
        manager.ToolSetHandler =
            engine::Ref<ToolSetHandler>(AddToolPicker(rootObject, canvas, std::move(variants), kBoughtToolPrice));

        ListFrontOffers(manager);
        // The template is stored inactive once everything is wired up.
        rootObject.SetActive(false);
    });
}

}  // namespace game::brushingdishes
