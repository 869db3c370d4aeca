#pragma once
// The row of dust on the carpet that a hit strikes: the wave starts from it.

namespace game::carpetgame {

enum class DustRow { Top = 0, Mid = 1, Bottom = 2 };

}  // namespace game::carpetgame
