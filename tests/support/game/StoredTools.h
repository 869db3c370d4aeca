#pragma once
// Seeds the tool store as a later run finds it: the first-run set-up done and the three variants
// of `kind` stored with `statuses`. Call it before the main scene is built (a GameTestWorld's
// beforeScene).

#include <array>
#include <cstddef>

#include "core/config/MiniGameTypes.h"
#include "core/tools/ItemStatus.h"
#include "core/tools/RewardedObjectManager.h"
#include "engine/storage/PlayerPrefs.h"

namespace game::test {

inline void SeedStoredTools(MiniGameTypes kind, const std::array<ItemStatus, 3>& statuses) {
    engine::PlayerPrefs::SetString(RewardedObjectManager::REWARDED_OBJECT_DATA_FIRST_RUN_INIT, "True");
    for (std::size_t i = 0; i < statuses.size(); ++i)
        engine::PlayerPrefs::SetInt(RewardedObjectManager::CastItemDataToString(kind, static_cast<int>(i)),
                                    static_cast<int>(statuses[i]));
}

}  // namespace game::test
