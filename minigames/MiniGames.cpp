#include "minigames/MiniGames.h"

#include "core/minigame/MiniGameCatalog.h"

namespace game::minigames {

void RegisterMiniGames() {
}

}  // namespace game::minigames
