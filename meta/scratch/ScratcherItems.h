#pragma once
// One item a scratch card can show: its name and the icon drawn on its cells. Items are shared
// assets: a card's lists hold handles to them, and two entries are the same item when they hold
// the same asset.

#include <memory>
#include <string>

#include "engine/ui/Sprite.h"

namespace game::Scratcher_Meta {

struct ScratcherItems {
    std::string itemName;
    std::shared_ptr<const engine::Sprite> cardIcon;
};

using ScratcherItem = std::shared_ptr<const ScratcherItems>;

}  // namespace game::Scratcher_Meta
