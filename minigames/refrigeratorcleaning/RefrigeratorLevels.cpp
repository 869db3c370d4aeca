/*
 * Holds the fridges as plain data and turns one layout into a template whose parts are wired to
 * its RefrigatorBehaviour. The layout is checked when the template is made, while the objects are
 * built only when it is instantiated. Cabinet and bin come from the parts builders, then the foods
 * are sorted under two parents by IsTrash.
 */
#include "minigames/refrigeratorcleaning/RefrigeratorLevels.h"

#include <algorithm>

#include "engine/core/ObjectBuilder.h"
#include "engine/log/Log.h"
#include "minigames/refrigeratorcleaning/RefrigatorBehaviour.h"
#include "minigames/refrigeratorcleaning/RefrigatorFoodBehaviour.h"
#include "minigames/refrigeratorcleaning/RefrigatorTrashBehaviour.h"
#include "minigames/refrigeratorcleaning/RefrigeratorParts.h"

namespace game::refrigeratorcleaning {

using engine::ObjectBuilder;

// Relies on the order of the enum: everything from RottenBanana on is trash, so a new healthy kind
// must be added before it.
bool IsTrash(FoodKind kind) {
    return kind >= FoodKind::RottenBanana;
}

engine::Prefab MakeFridgePrefab(const FridgeLayout& layout) {
    // none_of is true for an empty list, so a layout without foods is refused too.
    if (std::none_of(layout.foods.begin(), layout.foods.end(), [](const FoodLayout& f) { return IsTrash(f.kind); })) {
        engine::log::Error("Fridge '{}' refused: it holds no spoiled food, so its bin could never finish", layout.name);
        return {};
    }
    // The layout is captured by value because the callback runs later, when the caller's object
    // may be gone.
    return engine::Prefab("Fridge_" + layout.name, [layout](engine::GameObject& rootObject) {
        ObjectBuilder fridge(rootObject);
        auto& behaviour = rootObject.AddComponent<RefrigatorBehaviour>();
        BuildCabinet(fridge, behaviour, layout.body);
        fridge.Child("DragPlane", [&](ObjectBuilder& b) {
            // Turning -90 degrees about x points the up axis from +y to -z. The plane lies at the
            // bin's depth, so a food dragged along it can meet the bin.
            b.At({0.0f, 2.0f, kBinZ}).Euler({-90.0f, 0.0f, 0.0f});
            behaviour.DragPlane = engine::Ref<engine::GameObject>(b.Get());
        });
        behaviour.Trash = engine::Ref<RefrigatorTrashBehaviour>(BuildBin(fridge));
        // Shared by both passes so that names stay unique in the fridge: in "ABa" the healthy
        // foods become Food_0 to Food_2 and the trash Food_3 to Food_5.
        int index = 0;
        for (const bool trash : {false, true})
            fridge.Child(trash ? "TrashFoods" : "HealthyFoods", [&](ObjectBuilder& parent) {
                (trash ? behaviour.TrashFoodParent : behaviour.HealthyFoodParent) = engine::Ref<engine::Transform>(parent.transform());
                for (const FoodLayout& food : layout.foods)
                    if (IsTrash(food.kind) == trash) BuildFood(parent, food, index++);
            });
        rootObject.SetActive(false);
    });
}

std::vector<FridgeLayout> FridgeLayouts() {
    using enum FoodKind;
    return {
        {"ABa",
         {0.98f, 0.98f, 0.97f},
         {{Apple, 2, {-0.75f, 0.5f}}, {RottenBanana, 2, {0.45f, 0.55f}}, {MilkBottle, 1, {-0.85f, 0.6f}},
          {MouldyBread, 1, {0.1f, 0.5f}}, {Carrot, 0, {-0.55f, 0.5f}}, {RottenApple, 0, {0.65f, 0.5f}}}},
        {"ABb",
         {0.66f, 0.90f, 0.82f},
         {{Cheese, 2, {-0.7f, 0.5f}}, {OldFish, 2, {0.5f, 0.5f}}, {Egg, 1, {-0.9f, 0.55f}}, {SpoiledCarton, 1, {-0.2f, 0.6f}},
          {Broccoli, 1, {0.75f, 0.5f}}, {RottenApple, 0, {-0.7f, 0.5f}}, {Apple, 0, {0.1f, 0.5f}},
          {MouldyBread, 0, {0.75f, 0.5f}}}},
        {"ABc",
         {0.62f, 0.80f, 0.98f},
         {{RottenBanana, 2, {-0.55f, 0.5f}}, {MilkBottle, 2, {0.35f, 0.6f}}, {Apple, 2, {0.9f, 0.5f}},
          {Carrot, 1, {-0.6f, 0.5f}}, {OldFish, 1, {0.45f, 0.5f}}, {SpoiledCarton, 0, {-0.95f, 0.6f}},
          {Egg, 0, {-0.38f, 0.5f}}, {RottenApple, 0, {0.2f, 0.5f}}, {MouldyBread, 0, {0.85f, 0.5f}}}},
    };
}

}  // namespace game::refrigeratorcleaning
