/*
 * Builds the sink's level templates in code. A table of looks gives each dish its size, shape,
 * colours and dirt seed; from one look come a lathed body, a rim, a dirt layer just above the body
 * and a sparkle, all tied to one DishBehaviour. The template then stores each dish and its rack
 * place at the same position in two lists of the WashingDishesLevelManager, so the order of
 * building is the order of washing.
 */
#include "minigames/washingdishes/WashingDishesLevels.h"

#include <string>
#include <vector>

#include "engine/core/ObjectBuilder.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Primitives.h"
#include "minigames/shared/scene/DirtyMesh.h"
#include "minigames/shared/scene/Lathe.h"
#include "minigames/shared/scene/SparkleBurst.h"
#include "minigames/shared/scene/StageKit.h"
#include "minigames/washingdishes/DishBehaviour.h"
#include "minigames/washingdishes/WashingDishesLevelManager.h"

namespace game::washingdishes {

using engine::Color;
using engine::ObjectBuilder;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr int kDirtTexels = 128;
constexpr int kCleanTolerance = 12;

// The tables in LooksOf fill this by position, so swapping two fields of the same type here still
// compiles but mixes up the colours.
struct DishLook {
    float radius;
    bool bowl;
    Color body;
    Color rim;
    Color dirtDark;
    Color dirtLight;
    unsigned seed;
};

// The dish's body (its face up along +y, before it is turned to face the camera), and the face
// the dirt lies on, just over it.
std::vector<Vector2> BodyProfile(const DishLook& d) {
    // Points are {distance from the axis, height}, running from the middle of the face out over
    // the lip and back underneath to the axis, which closes the shape. For a plate of radius 0.56
    // the flat part ends at 0.347, the edge stands at 0.56 and the lip reaches 0.571.
    const float r = d.radius;
    if (d.bowl)
        return {{0.0f, 0.02f}, {r * 0.55f, 0.02f}, {r * 0.85f, 0.12f}, {r, 0.3f},  {r * 1.03f, 0.31f},
                {r * 1.0f, 0.27f}, {r * 0.75f, 0.04f}, {r * 0.5f, 0.0f}, {0.0f, 0.0f}};
    return {{0.0f, 0.03f},      {r * 0.62f, 0.03f}, {r * 0.9f, 0.07f}, {r, 0.08f},
            {r * 1.02f, 0.065f}, {r * 0.95f, 0.045f}, {r * 0.6f, 0.0f}, {0.0f, 0.0f}};
}

// Repeats the radii of BodyProfile's upper side, 0.004 higher at the inner points, and stops at
// 0.99 of the radius, inside the rim. A change to one profile needs the same change in the other,
// or the dirt sinks into the body or floats off it.
std::vector<Vector2> FaceProfile(const DishLook& d) {
    const float r = d.radius;
    if (d.bowl) return {{0.0f, 0.024f}, {r * 0.55f, 0.024f}, {r * 0.85f, 0.124f}, {r * 0.99f, 0.302f}};
    return {{0.0f, 0.034f}, {r * 0.62f, 0.034f}, {r * 0.9f, 0.074f}, {r * 0.99f, 0.084f}};
}

// The nested callbacks fill the local pointers, which are dereferenced right afterwards, so this
// relies on each callback running before Child returns. The pile rises by 0.1 per dish: 0.06,
// 0.16, 0.26.
DishBehaviour& BuildDish(ObjectBuilder& level, const DishLook& d, int index) {
    DishBehaviour* dish = nullptr;
    level.Child("Dish_" + std::to_string(index), [&](ObjectBuilder& b) {
        // Waiting on the pile at the left, face up.
        b.At({-0.95f, 0.06f + 0.1f * static_cast<float>(index), 0.9f}).Euler({90.0f, 0.0f, 0.0f});
        engine::GameObject* dirtObject = nullptr;
        engine::ChangeCounter* counter = nullptr;
        b.Child("Face", [&](ObjectBuilder& face) {
            // Cancels the dish's own 90 degrees, so on the pile the lathed face looks up. Once the
            // dish stands unturned at the dish place, this same turn points the face along -z,
            // toward the camera.
            face.Euler({-90.0f, 0.0f, 0.0f});
            face.Child("Body", [&](ObjectBuilder& body) {
                body.Apply(stage::Shape(stage::Lathe(BodyProfile(d), 48), d.body, 0.55f));
            });
            face.Child("Rim", [&](ObjectBuilder& rim) {
                // Has to follow the edge heights in BodyProfile (0.3 to 0.31 for a bowl, 0.08 for
                // a plate), or the ring leaves the edge.
                const float y = d.bowl ? 0.305f : 0.078f;
                rim.At({0.0f, y, 0.0f})
                    .Apply(stage::Shape(engine::Primitives::Torus(d.radius * 1.005f, 0.014f, 48, 8), d.rim, 0.5f));
            });
            face.Child("Dirt", [&](ObjectBuilder& dirt) {
                dirtObject = &dirt.Get();
                stage::DirtLook look;
                look.width = look.height = kDirtTexels;
                look.clean = d.body;
                look.dirtDark = d.dirtDark;
                look.dirtLight = d.dirtLight;
                look.coverage = 0.6f;
                look.featureTexels = 12.0f;
                look.seed = d.seed;
                look.name = "DishDirt" + std::to_string(index);
                // Marks a circle of radius 0.46 round the texture's centre: (0.9, 0.5) gives 0.16,
                // under 0.2116, and is inside; (0.85, 0.85) gives 0.245 and is outside.
                look.where = [](float u, float v) { return (u - 0.5f) * (u - 0.5f) + (v - 0.5f) * (v - 0.5f) < 0.46f * 0.46f; };
                counter = stage::BuildDirtyMesh(dirt, stage::Lathe(FaceProfile(d), 48), look, 0.55f, kCleanTolerance).counter;
            });
        });
        engine::GameObject* sparkle = nullptr;
        // Hangs on the dish, not on Face, so its offset is in the dish's space, where -z is the
        // side the face looks to.
        b.Child("Sparkle", [&](ObjectBuilder& s) {
            sparkle = &s.Get();
            stage::SparkleBurst(s, {0.0f, 0.0f, -0.1f}, d.radius * 0.8f);
        });
        dish = &b.Get().AddComponent<DishBehaviour>();
        dish->ChangeCounter = engine::Ref<engine::ChangeCounter>(*counter);
        dish->DirtyPlane = engine::Ref<engine::GameObject>(*dirtObject);
        dish->CleanParticle = engine::Ref<engine::GameObject>(*sparkle);
        dish->WashingSpeed = 200.0f + 25.0f * static_cast<float>(index);
    });
    return *dish;
}

// Index 0 gives the first set, any other index the second. kLargestDishRadius must stay in step
// with the largest radius here, 0.56, because the painter is sized and placed from it.
std::vector<DishLook> LooksOf(int index) {
    const Color white(0.98f, 0.98f, 0.97f);
    if (index == 0)
        return {
            {0.56f, false, white, {0.35f, 0.62f, 0.98f}, {0.72f, 0.24f, 0.12f}, {0.88f, 0.52f, 0.26f}, 31},
            {0.56f, false, white, {0.30f, 0.82f, 0.62f}, {0.40f, 0.26f, 0.14f}, {0.58f, 0.42f, 0.24f}, 32},
            {0.46f, true, {1.0f, 0.62f, 0.52f}, {0.98f, 0.45f, 0.38f}, {0.44f, 0.50f, 0.20f}, {0.62f, 0.66f, 0.32f}, 33},
        };
    return {
        {0.46f, true, {1.0f, 0.88f, 0.40f}, {0.96f, 0.74f, 0.22f}, {0.45f, 0.30f, 0.16f}, {0.62f, 0.46f, 0.26f}, 41},
        {0.56f, false, white, {0.98f, 0.50f, 0.42f}, {0.70f, 0.30f, 0.14f}, {0.86f, 0.56f, 0.30f}, 42},
        {0.44f, false, {0.86f, 0.80f, 1.0f}, {0.62f, 0.52f, 0.95f}, {0.42f, 0.34f, 0.20f}, {0.60f, 0.50f, 0.30f}, 43},
    };
}

}  // namespace

engine::Prefab MakeWashingDishesLevel(int index) {
    // The index is captured by value, so the builder does not depend on this call still being on
    // the stack when it runs.
    return engine::Prefab("Level_X" + std::string(1, static_cast<char>('a' + index)), [index](engine::GameObject& rootObject) {
        ObjectBuilder level(rootObject);
        auto& manager = rootObject.AddComponent<WashingDishesLevelManager>();
        const std::vector<DishLook> looks = LooksOf(index);
        for (std::size_t i = 0; i < looks.size(); ++i) {
            manager.Dishes.emplace_back(BuildDish(level, looks[i], static_cast<int>(i)));
            level.Child("RackPlace_" + std::to_string(i), [&](ObjectBuilder& place) {
                // Three dishes stand at z 0.55, 0.79 and 1.03. The rack's base spans 0.35 to 1.25,
                // so a fourth place, at 1.27, would be past its end.
                place.At({0.82f, 0.62f, 0.55f + 0.24f * static_cast<float>(i)}).Euler({0.0f, 75.0f, 0.0f});
                manager.CleanDishTransforms.emplace_back(place.transform());
            });
        }
    });
}

}  // namespace game::washingdishes
