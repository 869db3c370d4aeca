#pragma once
// The store of the rewarded tool variants: for every mini-game type and item number an
// `ItemStatus` in the preference store, under "<MiniGameTypes name>_<item>" ("ToiletCleaning_2"),
// as an integer. Item 0 is the free variant, items 1 and 2 are bought or won.
//
// Seeding a type writes item 0 Selected and items 1 and 2 Lock. The first run (no marker
// "__RODI__" in the store) seeds the 16 types that ship with tool variants and then writes the
// marker "True". Any other type gets its items seeded the first time one of its keys is asked
// for, so every mini-game type can use the store.
//
// A key that is missing later (a type's items were written but one key is gone, or an item
// number beyond 2 is asked for) seeds only the missing keys of items 0 to 2 and never overwrites
// an existing state: re-seeding the whole type would take back tools the player bought. Missing
// items 1 and 2 are seeded Lock. After the fill exactly one item is Selected: when neither item 1
// nor 2 is, item 0 becomes Selected (also when the missing key was the selected item, as a
// re-seed would have left it), else a missing item 0 is seeded Unlock. Item numbers outside 0 to
// 2 are not validated; a missing one reads as Selected (0).
//
// Every SetItemData asks the store to save at once; writes are rare (a purchase, a reward, a
// switch). The store does not enforce that exactly one item is Selected: its writers keep that.
// Main thread only.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/MiniGameTypes.h"
#include "core/tools/ItemStatus.h"
#include "engine/core/Component.h"

namespace game {

class RewardedObjectManager final : public engine::Component {
public:
    static constexpr std::string_view REWARDED_OBJECT_DATA_FIRST_RUN_INIT = "__RODI__";
    // The types that ship with tool variants, seeded on the first run, in this order.
    static constexpr std::array<MiniGameTypes, 16> kShippedToolTypes{
        MiniGameTypes::RollAndClean,      MiniGameTypes::SteerWheelClean, MiniGameTypes::HandheldCleaner,
        MiniGameTypes::BrushingDishes,    MiniGameTypes::GlassCleaning,   MiniGameTypes::TeddyBear,
        MiniGameTypes::ToiletCleaning,    MiniGameTypes::BlowClean,       MiniGameTypes::PumpTheSink,
        MiniGameTypes::CompressorCleaner, MiniGameTypes::CleanClassroom,  MiniGameTypes::TyreCleaning,
        MiniGameTypes::KeyboardCleaning,  MiniGameTypes::CollectGarbage,  MiniGameTypes::MallCleaning,
        MiniGameTypes::CarpetGame,
    };

    RewardedObjectManager();

    // Seeds the shipped types on the first run; does nothing once the marker exists.
    void Initialize();

    ItemStatus GetItemData(MiniGameTypes miniGameType, int itemId);
    // Stores the state and saves the store.
    void SetItemData(MiniGameTypes miniGameType, int itemId, ItemStatus status);
    // The item in use: 2 when item 2 is Selected, else 1 when item 1 is, else 0.
    int GetSelectedItem(MiniGameTypes type);

    // The store key of an item: "ToiletCleaning_2".
    static std::string CastItemDataToString(MiniGameTypes type, int itemId);

private:
    // Whether the first-run marker exists.
    static bool FirstRunInit();
    static void SetFirstRunInit();

    // Writes item 0 Selected and items 1 and 2 Lock.
    void SeedItems(MiniGameTypes type);
    // Seeds the missing keys of items 0 to 2 when the key of (type, index) is missing.
    void SetItemDataIfNull(MiniGameTypes type, int index);

    std::vector<MiniGameTypes> _rewardedLevelTypes;
};

}  // namespace game
