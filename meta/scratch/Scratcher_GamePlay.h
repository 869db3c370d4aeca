#pragma once
// The deal of a scratch card with a three-of-a-kind prize: one item, the prize, goes on exactly
// three cells and every other item on at most two, shuffled over the cells, and the prize cells
// are flagged. There is no scratching, win check or reward yet.
//
// - DecideItems(): the prize is the item at a uniform random position of the item list; it is
//   dealt three times, then each further cell gets an item drawn uniformly from the other items
//   still on fewer than two cells. The dealt items are kept in ItemsOnGame().
// - PlaceItemsOnCards(): deals those items in random order onto the cells in card order, showing
//   each item's icon and flagging the cells that show the prize.
// - InitializeGamePlay(): both, in that order. Nothing resets the lists, so a card is dealt once.
//
// A card can be dealt only when it has at least 3 cells and
//     cells - 3 <= 2 x (distinct items - 1),
// counting each item once however often the list holds it (an empty entry is no item). A card
// that breaks it logs one error and deals nothing: no cell gets an icon or a flag. Draws are all
// from the world's random source (engine/core/Random.h), so a seeded run deals the same card.
//
// Editor-set fields (scene builder code, ScratchCardBuilder.h): the cells in card order and the
// candidate items.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "meta/scratch/ScratcherItems.h"

namespace game::Scratcher_Meta {

class Scratcher_CellBehaviour;

class Scratcher_GamePlay final : public engine::Component {
public:
    void InitializeGamePlay();
    void DecideItems();
    void PlaceItemsOnCards();

    const std::vector<ScratcherItem>& ItemsOnGame() const { return _itemsOnGame; }
    const ScratcherItem& ResultItem() const { return _resultItem; }
    const std::vector<engine::Ref<Scratcher_CellBehaviour>>& ScratchableCells() const { return _scratchableCells; }

    void SetScratchableCells(std::vector<engine::Ref<Scratcher_CellBehaviour>> cells) {
        _scratchableCells = std::move(cells);
    }
    void SetScriptableItems(std::vector<ScratcherItem> items) { _scriptableItems = std::move(items); }

private:
    std::vector<engine::Ref<Scratcher_CellBehaviour>> _scratchableCells;
    std::vector<ScratcherItem> _scriptableItems;
    std::vector<ScratcherItem> _itemsOnGame;
    std::vector<ScratcherItem> _tempList;
    ScratcherItem _resultItem;
    ScratcherItem _nextItemToBeAdded;
};

}  // namespace game::Scratcher_Meta
