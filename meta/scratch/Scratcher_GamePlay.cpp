/*
 * Deals the card in two passes that share state. DecideItems checks that the card can be filled,
 * draws the prize and lists the dealt items, then copies them to _tempList; PlaceItemsOnCards uses
 * that copy up as it serves the cells. DecideItems must run first, since the second pass reads
 * both _tempList and _resultItem.
 */
#include "meta/scratch/Scratcher_GamePlay.h"

#include <algorithm>
#include <cstddef>

#include "core/util/Extensions.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "meta/scratch/Scratcher_CellBehaviour.h"

namespace game::Scratcher_Meta {

namespace {

constexpr int kPrizeCells = 3;
constexpr int kMostCellsPerOtherItem = 2;

}  // namespace

void Scratcher_GamePlay::InitializeGamePlay() {
    DecideItems();
    PlaceItemsOnCards();
}

void Scratcher_GamePlay::DecideItems() {
    std::vector<ScratcherItem> entries;   // the list without empty entries
    std::vector<ScratcherItem> distinct;  // each item once, in list order
    for (const ScratcherItem& item : _scriptableItems) {
        if (!item) continue;
        entries.push_back(item);
        if (std::find(distinct.begin(), distinct.end(), item) == distinct.end()) distinct.push_back(item);
    }
    const int cells = static_cast<int>(_scratchableCells.size());
    const int items = static_cast<int>(distinct.size());
    // Nine cells and five items pass, as 6 further cells fit in 2 x 4 places; with three items 6
    // exceeds 4 and the deal is refused.
    if (cells < kPrizeCells || items == 0 || cells - kPrizeCells > kMostCellsPerOtherItem * (items - 1)) {
        engine::log::Error(
            "Scratcher_GamePlay --> a card of {} cells with {} distinct item(s) cannot be dealt (it needs at "
            "least 3 cells and cells - 3 <= 2 x (items - 1)); nothing is dealt",
            cells, items);
        return;
    }

    // Drawn from the list with its repeats, so an item held twice among four entries is the prize
    // half the time.
    _resultItem = entries[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(entries.size())))];
    _itemsOnGame.insert(_itemsOnGame.end(), kPrizeCells, _resultItem);

    for (int added = 0; added < cells - kPrizeCells; ++added) {
        // The other items still on fewer than two cells; the limit above keeps one at each step.
        std::vector<ScratcherItem> open;
        for (const ScratcherItem& item : distinct) {
            if (item != _resultItem && Extensions::CheckCountOfItem(_itemsOnGame, item) < kMostCellsPerOtherItem)
                open.push_back(item);
        }
        if (open.empty()) break;  // only when the card was dealt before
        _nextItemToBeAdded = Extensions::PickRandom(open);
        _itemsOnGame.push_back(_nextItemToBeAdded);
    }
    _tempList = _itemsOnGame;  // one entry per cell, for the shuffle onto the cells
}

void Scratcher_GamePlay::PlaceItemsOnCards() {
    const std::size_t count = std::min(_tempList.size(), _scratchableCells.size());
    for (std::size_t i = 0; i < count; ++i) {
        // Drawing from a shrinking list shuffles it: each entry is used at most once, and a
        // missing cell still uses up its entry.
        const auto at = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_tempList.size())));
        const ScratcherItem item = _tempList[at];
        _tempList.erase(_tempList.begin() + static_cast<std::ptrdiff_t>(at));
        Scratcher_CellBehaviour* cell = _scratchableCells[i].Get();
        if (!cell) continue;
        // The item is not null here, because DecideItems drops empty entries.
        cell->SetCell(item->cardIcon);
        if (item == _resultItem) cell->isPrizeItem = true;
    }
}

}  // namespace game::Scratcher_Meta
