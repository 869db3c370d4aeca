#pragma once
// The template mini-game's scene: a small, clean stage that stands in for any mini-game kind
// until its real mini-game exists. A soft gradient sky, a round pastel floor, a white porcelain
// pedestal and, on it, a bright coral ball in a sunny ring: the one tap target, which finishes
// the mini-game (TemplateFinishTarget). The template brings its own sun (soft, from the upper
// front) and a warm flat ambient; its camera frames the stage for a 9:16 portrait screen with
// the target in the upper half and nothing to watch in the bottom third, and its ScreenRatioFixer
// (core/screen/CameraFraming.h) widens the view on taller phones so the same picture shows.
//
// The root carries the TemplateMiniGameManager of the given kind and is stored inactive: the
// host activates it after the before-activation hook, so nothing of it wakes, draws or takes
// touches before that.

#include "core/config/MiniGameTypes.h"
#include "engine/core/Prefab.h"

namespace game {

// The template mini-game for `kind`, named "TemplateMiniGame_<kind>".
engine::Prefab MakeTemplateMiniGamePrefab(MiniGameTypes kind);

// Object names inside the template, for tests and tools.
inline constexpr const char* kTemplateCameraName = "TemplateCamera";
inline constexpr const char* kTemplateTapTargetName = "TapTarget";

}  // namespace game
