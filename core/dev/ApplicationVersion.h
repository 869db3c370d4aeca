#pragma once
// The application's version text, shown by the frame-rate overlay. The engine has no application
// metadata, so the game keeps its version here; the build that ships sets it.

#include <string_view>

namespace game {

inline constexpr std::string_view ApplicationVersion = "1.0.0";

}  // namespace game
