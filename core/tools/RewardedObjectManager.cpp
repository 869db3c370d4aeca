/*
 * Keeps item states in PlayerPrefs with no cached copy in the object, so each read goes to the
 * store. Reads pass through a fill step that writes missing keys first, which means the getters
 * may also save. Initialize seeds the shipped types in bulk; other types are filled on their first
 * read.
 */
#include "core/tools/RewardedObjectManager.h"

#include "engine/storage/PlayerPrefs.h"

namespace game {

using engine::PlayerPrefs;

RewardedObjectManager::RewardedObjectManager()
    : _rewardedLevelTypes(kShippedToolTypes.begin(), kShippedToolTypes.end()) {}

void RewardedObjectManager::Initialize() {
    if (FirstRunInit()) return;
    // SeedItems overwrites whatever is stored, so the marker check must stay ahead of it. The
    // marker is written last, so a run cut short in this loop seeds again next time.
    for (MiniGameTypes type : _rewardedLevelTypes) SeedItems(type);
    SetFirstRunInit();
}

ItemStatus RewardedObjectManager::GetItemData(MiniGameTypes miniGameType, int itemId) {
    SetItemDataIfNull(miniGameType, itemId);
    return static_cast<ItemStatus>(PlayerPrefs::GetInt(CastItemDataToString(miniGameType, itemId), 0));
}

void RewardedObjectManager::SetItemData(MiniGameTypes miniGameType, int itemId, ItemStatus status) {
    PlayerPrefs::SetInt(CastItemDataToString(miniGameType, itemId), static_cast<int>(status));
    PlayerPrefs::Save();
}

int RewardedObjectManager::GetSelectedItem(MiniGameTypes type) {
    if (GetItemData(type, 2) == ItemStatus::Selected) return 2;
    if (GetItemData(type, 1) == ItemStatus::Selected) return 1;
    return 0;
}

// Saved states are found by this text; changing its format would make existing ones read as
// missing.
std::string RewardedObjectManager::CastItemDataToString(MiniGameTypes type, int itemId) {
    std::string_view name = ToString(type);
    // A value outside the enumeration is named by its number.
    std::string key = name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name);
    key += '_';
    key += std::to_string(itemId);
    return key;
}

bool RewardedObjectManager::FirstRunInit() {
    return PlayerPrefs::HasKey(REWARDED_OBJECT_DATA_FIRST_RUN_INIT);
}

void RewardedObjectManager::SetFirstRunInit() {
    PlayerPrefs::SetString(REWARDED_OBJECT_DATA_FIRST_RUN_INIT, "True");
}

void RewardedObjectManager::SeedItems(MiniGameTypes type) {
    SetItemData(type, 0, ItemStatus::Selected);
    SetItemData(type, 1, ItemStatus::Lock);
    SetItemData(type, 2, ItemStatus::Lock);
}

void RewardedObjectManager::SetItemDataIfNull(MiniGameTypes type, int index) {
    if (PlayerPrefs::HasKey(CastItemDataToString(type, index))) return;
    const auto has = [type](int item) { return PlayerPrefs::HasKey(CastItemDataToString(type, item)); };
    const auto isSelected = [type](int item) {
        return PlayerPrefs::GetInt(CastItemDataToString(type, item), 0) ==
               static_cast<int>(ItemStatus::Selected);
    };
    const bool hasItem0 = has(0);
    // Items 1 and 2 are filled before isSelected reads them, because its default of 0 equals
    // Selected and a missing key would count as in use. With item 0 at Unlock, item 1 missing and
    // item 2 at Lock, item 1 becomes Lock and item 0 becomes Selected.
    if (!has(1)) SetItemData(type, 1, ItemStatus::Lock);
    if (!has(2)) SetItemData(type, 2, ItemStatus::Lock);
    const bool otherSelected = isSelected(1) || isSelected(2);
    // After the fill exactly one item is in use: item 0 when the missing key was the selected one.
    if (!hasItem0)
        SetItemData(type, 0, otherSelected ? ItemStatus::Unlock : ItemStatus::Selected);
    else if (!otherSelected && !isSelected(0))
        SetItemData(type, 0, ItemStatus::Selected);
}

}  // namespace game
