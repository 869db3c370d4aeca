#pragma once
// One cell of the scratch card: the icon under its cover and whether it shows the card's prize.
//
// Editor-set fields (scene builder code, ScratchCardBuilder.h): the cover to be scratched
// (`_dirtyFace`, which no code moves yet) and the icon image under it (`_rewardImage`, disabled
// until an icon is dealt onto it).

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game::Scratcher_Meta {

class Scratcher_CellBehaviour final : public engine::Component {
public:
    // Shows `prizeIcon` on the cell's image (enabling it); a cell without its image logs the
    // missing reference.
    void SetCell(std::shared_ptr<const engine::Sprite> prizeIcon);

    bool isPrizeItem = false;

    const engine::Ref<engine::GameObject>& DirtyFace() const { return _dirtyFace; }
    const engine::Ref<engine::Image>& RewardImage() const { return _rewardImage; }
    void SetDirtyFace(engine::Ref<engine::GameObject> cover) { _dirtyFace = std::move(cover); }
    void SetRewardImage(engine::Ref<engine::Image> image) { _rewardImage = std::move(image); }

private:
    engine::Ref<engine::GameObject> _dirtyFace;
    engine::Ref<engine::Image> _rewardImage;
};

}  // namespace game::Scratcher_Meta
