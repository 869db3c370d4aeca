#pragma once
// The lighting swap of the hosts: how a scene's lighting overrides replace the main scene's
// lighting and how the default comes back.
//
// Apply (a mini-game, a micro game or a meta-game scene starts):
//   skybox   the custom skybox, else the default one;
//   shadows  the custom shadow distance when it is asked for, else the default distance;
//   ambient  from the skybox with white ambient light, or flat with the scene's colour;
//   sun      the custom sun (the default sun's object is deactivated), else the default sun
//            (its object activated);
//   fog      always off: the hosts never read the fog values;
//   then the environment lighting is refreshed (DynamicGI::UpdateEnvironment).
// Restore (a mini-game is taken down): skybox, sun (object activated) and all fog values come
// back; the shadow distance, the ambient mode and the ambient colour keep the last scene's values
// until the next Apply, so a level-end popup is drawn under the finished mini-game's light.

#include "core/minigame/DefaultRenderSettings.h"
#include "core/minigame/ILightAndShadowSettingsOverridable.h"

namespace game {

// The current scene-wide lighting.
DefaultRenderSettingsRecord CaptureDefaultRenderSettings();

void ApplyLightAndShadowSettings(const ILightAndShadowSettingsOverridable& settings,
                                 const DefaultRenderSettingsRecord& defaults);

void RestoreDefaultRenderSettings(const DefaultRenderSettingsRecord& defaults);

}  // namespace game
