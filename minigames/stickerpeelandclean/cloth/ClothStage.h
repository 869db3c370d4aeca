#pragma once
// Builder code of the sticker levels' cloth stage: the dirty surface under the stickers, the
// cloth that wipes it, and the mini-game's cloth input surface.
//
//   PeelAndCleanClothController& cloth = BuildClothStage(level, ClothLayout{...});
//   PeelAndCleanClothInput& input = BuildClothInput(canvas);
//   cloth.Initialize(input);  // later: cloth.Activate(), cloth.Deactivate()
//
// The dirty surface (child kDirtySurfaceName of the level) is a flat plane whose texture is
// procedural grime over the clean colour (stage::MakeDirtTextures); a Paintable restores it
// toward the clean texture, and a ChangeCounter against that texture counts the texels still
// dirty. Texture size and the finish threshold belong together: with the default 256 x 256
// texels and grime over about 60 % of them (65 % with the soft edges of the blobs, which differ
// from the clean colour too) the surface starts near 42 500 dirty texels, and the default
// threshold of 5 000 ends the stage when about 12 % of the dirt (under 8 % of the surface) is
// left, scattered specks along the edges the cloth reaches last. A level that changes the
// texture size or the coverage scales `paintBias` with it. The plane faces up at
// `surfaceCentre`; whatever lies under it must sit a little lower, or the two flicker.
//
// The cloth (child kClothName, inactive until Activate) is a soft, bright, slightly wavy pad
// resting on the surface, with the controller; its child kPaintObjectName is the painting tool
// (Restore mode, inactive until the first touch), a sphere brush centred on the surface under
// the cloth. The box the cloth's centre moves in is the surface's extent less `boxMargin`, in
// world x and z as the surface is placed when the stage is built: a level template built at the
// world origin must be instantiated where it was built (the sticker mini-game's are: its root
// stays at the origin and keeps its levels' local placement), and nothing may move the surface
// afterwards.
//
// The input surface (child kClothInputName of the mini-game canvas, inactive) is a full-screen
// input surface carrying PeelAndCleanClothInput; Activate turns it on.

#include <string>

#include "engine/core/ObjectBuilder.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Canvas.h"
#include "minigames/shared/scene/DirtTexture.h"
#include "minigames/stickerpeelandclean/cloth/PeelAndCleanClothController.h"
#include "minigames/stickerpeelandclean/cloth/PeelAndCleanClothInput.h"

namespace game::stickerpeelandclean {

inline constexpr const char* kDirtySurfaceName = "DirtySurface";
inline constexpr const char* kClothName = "Cloth";
inline constexpr const char* kPaintObjectName = "ClothPainter";
inline constexpr const char* kClothInputName = "ClothInput";

struct ClothLayout {
    // The dirty surface, in the level's local space: the centre of its top and its extent along
    // x and z. The stickers lie on it.
    engine::Vector3 surfaceCentre{0.0f, 0.0f, 0.0f};
    engine::Vector2 surfaceSize{2.4f, 2.4f};
    // Texture size, clean and dirt colours, coverage and seed of the grime.
    stage::DirtLook dirt{};
    // Where the cloth rests before the first touch, on the surface, relative to its centre (x, z).
    engine::Vector2 clothStart{0.0f, -0.6f};
    engine::Vector2 clothSize{0.7f, 0.5f};
    engine::Color clothColor{0.36f, 0.78f, 1.0f};  // bright sky blue
    // The wiping brush: its radius (world units) and the share of it that cleans at full strength.
    float brushRadius = 0.34f;
    float brushHardness = 0.6f;
    // How far inside the surface's edge the cloth's centre stays.
    float boxMargin = 0.15f;
    // The controller's tunables. The threshold is the controller's own; the step and the follow
    // factor suit these scenes' scale (a surface a few units across seen from about 3 units
    // away): a drag event moves the cloth stepSize x pixels x (frame time x smooth), so at 60
    // frames a second one pixel of finger movement moves it 0.005 units, about what the surface
    // moves on screen, and a drag's target stays well inside the box. The controller's own
    // defaults (0.1 units a pixel, follow factor 1) would put the target past the box's edge on
    // almost every drag event, so the cloth would crawl toward the box's corners.
    float paintBias = PeelAndCleanClothController::kDefaultPaintBias;
    float smooth = 20.0f;
    float stepSize = 0.015f;
};

// Builds the dirty surface and the cloth under `level`; returns the cloth's controller. Its
// `Color` is the surface's change counter (the surface is that counter's object).
PeelAndCleanClothController& BuildClothStage(engine::ObjectBuilder& level, const ClothLayout& layout);

// The mini-game's cloth input: an inactive full-screen input surface on `canvas`.
PeelAndCleanClothInput& BuildClothInput(engine::Canvas& canvas);

}  // namespace game::stickerpeelandclean
