#pragma once
// The level templates of the sticker mini-game, as data (LevelLayout) and the builder that turns
// one into a template (MakeLevelPrefab):
//
//   Level_<name>                 PeelAndCleanLevelManager
//     Device                     PeelAndCleanComputerBehaviour, Animator (intro, finish clips)
//       Body, details            the phone (face down, its back up, camera lenses at one corner)
//                                or the closed laptop (lid over a base, a hinge at the far end);
//                                the body carries a slippery box collider
//       Badge                    a white badge under the surface, seen once the surface is gone
//       DirtySurface             the grimy back or lid (the cloth stage's surface, hidden at the end)
//       Mark_i                   the ring of glue sticker i's edge left (hidden at the end)
//       Sticker_i                the sticker (PeelAndCleanStickerBehaviour, PeelAndCleanInputManager)
//       Cloth                    the cloth, inactive until every sticker is off
//     LandingLeft/LandingRight   invisible desk-level colliders tagged "Finish" on both sides of
//                                the device, where the pushed stickers land
//
// The level's root stays at the origin of the mini-game: the cloth's box is in world x and z as
// built.
//
// The device's intro clip drops it onto the desk with a small bounce and ends with the event
// "InvokeCameraZoom"; "PhoneFinish" hops and spins the phone, "Finish" hops the computer with a
// happy wiggle.
//
// Stickers lie on sticker layer kStickerLayer; building a level tells the world's physics that
// this layer does not collide with itself, so stickers never collide with each other and a
// pushed sticker flies over the ones still stuck. Each is pushed towards the nearer side of the
// device, light (mass kStickerMass) and slippery, so the push carries it off the device.
//
// The two kinds: StickerPeelAndClean levels are sticker-heavy (four to six stickers, a light
// film of dust); StickerPeelAndClean_Cloth levels are wipe-heavy (three big stickers over heavy,
// dark grime, with the finish threshold scaled to the dirt).

#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "minigames/shared/scene/DirtTexture.h"
#include "minigames/stickerpeelandclean/PeelAndCleanTypes.h"
#include "minigames/stickerpeelandclean/StickerMesh.h"
#include "minigames/stickerpeelandclean/cloth/PeelAndCleanClothController.h"

namespace game::stickerpeelandclean {

// A layer of its own (13 and 14 are the suction tools' loose and caught items).
inline constexpr int kStickerLayer = 15;
// The desk mat's thickness: the landing colliders' tops lie at this height.
inline constexpr float kDeskMatHeight = 0.012f;
inline constexpr float kStickerMass = 0.2f;

struct StickerLayout {
    StickerOutline outline = StickerOutline::Circle;
    engine::Vector2 position;  // on the surface, from its centre (x, z)
    engine::Vector2 size{0.55f, 0.55f};
    float yaw = 0.0f;  // degrees
    engine::Color print{1.0f, 0.35f, 0.6f};
    engine::Color emblem{1.0f, 1.0f, 1.0f};
    Direction burst = Direction::Right;
    float blendSpeed = 2.0f;  // progress per frame while held
    float stickBackTime = 0.35f;
};

struct LevelLayout {
    std::string name;
    DeviceType device = DeviceType::Phone;
    engine::Color body{0.56f, 0.80f, 0.98f};  // the clean back or lid
    engine::Color trim{0.96f, 0.97f, 0.99f};  // frame, base
    engine::Color cloth{1.0f, 0.45f, 0.55f};  // the cloth: a bright colour far from the body's
    stage::DirtLook dirt{};
    float paintBias = PeelAndCleanClothController::kDefaultPaintBias;
    std::vector<StickerLayout> stickers;
};

// The surface the stickers lie on (x, z extent).
engine::Vector2 SurfaceSize(DeviceType type);

// The template of `layout`; an empty prefab (logged) when the layout lists no sticker, since the
// cloth stage starts only from the last sticker's peel.
engine::Prefab MakeLevelPrefab(const LevelLayout& layout);

// The level lists of the two kinds.
std::vector<LevelLayout> StickerLevelLayouts();
std::vector<LevelLayout> ClothLevelLayouts();

}  // namespace game::stickerpeelandclean
