#pragma once
// The scratch card's pictures, drawn in code: the five item icons (a gold coin, a green gem, a
// gold key, an orange star, a red heart), each a bold shape with a darker outline and a shine
// that reads at cell size, and the silver scratch coating over a cell, partly scratched away.

#include <memory>
#include <vector>

#include "engine/ui/Sprite.h"
#include "meta/scratch/ScratcherItems.h"

namespace game::Scratcher_Meta {

// The card's items in the order coin, gem, key, star, heart; each call makes new assets.
std::vector<ScratcherItem> MakeScratcherItems();

// A cell's coating: silver with a sheen and glitter, rounded by `cornerRadius` (a share of the
// side), with the scratch strokes of `variant` (any integer; three patterns) cut out of it.
std::shared_ptr<const engine::Sprite> ScratchCoating(int variant, float cornerRadius);

}  // namespace game::Scratcher_Meta
