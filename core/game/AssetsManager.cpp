/*
 * Makes the component it is called on the shared instance, replacing any earlier one.
 */
#include "core/game/AssetsManager.h"

namespace game {

void AssetsManager::Initialize() {
    _instance = engine::Ref<AssetsManager>(*this);
}

}  // namespace game
