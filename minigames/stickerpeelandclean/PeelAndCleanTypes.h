#pragma once
// The enumerations of the sticker mini-game.

namespace game::stickerpeelandclean {

// What lies on the desk: a phone or a computer.
enum class DeviceType { Phone = 0, Computer = 1 };

// The side towards which a peeled sticker is pushed: world +x (Right) or world -x (Left).
enum class Direction { Right = 0, Left = 1 };

}  // namespace game::stickerpeelandclean
