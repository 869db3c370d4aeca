/*
 * Puts a dealt icon on the cell's image, or warns with the cell's name.
 */
#include "meta/scratch/Scratcher_CellBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"

namespace game::Scratcher_Meta {

void Scratcher_CellBehaviour::SetCell(std::shared_ptr<const engine::Sprite> prizeIcon) {
    if (engine::Image* image = _rewardImage.Get()) {
        // The sprite is set first, so the image is switched on with its new icon in place.
        image->SetSprite(std::move(prizeIcon));
        image->SetEnabled(true);
    } else {
        engine::log::Warn("Scratcher_CellBehaviour --> cell \"{}\" has no reward image; its icon is not shown",
                          gameObject().Name());
    }
}

}  // namespace game::Scratcher_Meta
