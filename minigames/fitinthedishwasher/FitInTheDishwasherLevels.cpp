/*
 * Holds the fixed data of the game: how each dish looks, where it sits in the rack, where it lies
 * on the worktop, and which dishes each level takes out. The two tables are tied by position,
 * since a level names a dish by its index in the rack list. The scene builds the dishes in that
 * same order, so reordering the rack changes what the levels take out.
 */
#include "minigames/fitinthedishwasher/FitInTheDishwasherLevels.h"

#include "engine/math/Color.h"
#include "minigames/fitinthedishwasher/DishwasherParts.h"

namespace game::fitinthedishwasher {

using engine::Color;
using engine::Vector3;

namespace {

// Slots in the rack's frame: the plates lean back between the tines, the cups and bowls stand
// on their rings.
Vector3 PlateSlot(int column) {
    // Columns 0 to 3 give x = -0.6, -0.2, 0.2 and 0.6, centred on the rack. FrontSlot uses the
    // same columns, so front and back dishes line up.
    return {-0.6f + 0.4f * static_cast<float>(column), 0.16f, 0.29f};
}
Vector3 FrontSlot(int column, float lift) {
    return {-0.6f + 0.4f * static_cast<float>(column), lift, -0.3f};
}
const Vector3 kPlateLean{-45.0f, 0.0f, 0.0f};
const Vector3 kBowlLean{-30.0f, 0.0f, 0.0f};
constexpr float kBowlLift = 0.09f;
constexpr float kMugLift = 0.02f;

// Two rows on the worktop, near its front edge: below the heads-up panel on screen.
constexpr float kFrontRow = 0.98f;
constexpr float kBackRow = 1.42f;
Vector3 Spot(float x, float z) {
    return {x, kWorktopTop, z};
}

}  // namespace

const std::vector<DishLook>& DishwasherRack() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. Entry 0 must remain the dish meant for the tutorial, because kTutorialDish
    // points at it.
    static const std::vector<DishLook> rack{
        {DishKind::Plate, Color(0.97f, 0.97f, 0.95f), PlateSlot(0), kPlateLean, Spot(-0.25f, kFrontRow),
         20.0f},
        {DishKind::Plate, Color(0.98f, 0.55f, 0.47f), PlateSlot(1), kPlateLean, Spot(0.45f, kBackRow),
         -30.0f},
        {DishKind::Plate, Color(0.52f, 0.76f, 0.98f), PlateSlot(2), kPlateLean, Spot(0.65f, kFrontRow),
         60.0f},
        {DishKind::Plate, Color(0.58f, 0.90f, 0.76f), PlateSlot(3), kPlateLean, Spot(-0.45f, kBackRow),
         10.0f},
        {DishKind::Mug,
         Color(1.0f, 0.84f, 0.33f),
         FrontSlot(0, kMugLift),
         {0.0f, 200.0f, 0.0f},
         Spot(-0.72f, kFrontRow),
         150.0f},
        {DishKind::Bowl, Color(0.78f, 0.70f, 0.96f), FrontSlot(1, kBowlLift), kBowlLean, Spot(0.0f, kBackRow),
         0.0f},
        {DishKind::Mug,
         Color(0.40f, 0.80f, 0.84f),
         FrontSlot(2, kMugLift),
         {0.0f, 200.0f, 0.0f},
         Spot(0.2f, kFrontRow),
         30.0f},
        {DishKind::Bowl, Color(1.0f, 0.68f, 0.72f), FrontSlot(3, kBowlLift), kBowlLean, Spot(0.86f, kBackRow),
         0.0f},
    };
    return rack;
}

std::vector<FitInTheDishwasherLevel> MakeFitInTheDishwasherLevels() {
    // Indices run from 0 to 7. Each list has to include kTutorialDish, as the tutorial hand is set
    // up once for that dish whatever the level.
    return {
        {{kTutorialDish, 4, 2}},
        {{kTutorialDish, 1, 5, 6}},
        {{kTutorialDish, 3, 7, 2, 4}},
    };
}

}  // namespace game::fitinthedishwasher
