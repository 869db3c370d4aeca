#pragma once
// The stored state of the two themed shops, created and owned by the player data
// (GameDataManager), which calls LoadFromStorage() at its initialisation.
//
// Stored values (engine::PlayerPrefs):
//   "__HEAVENUICARDSTATESKEY__", "__HELLUICARDSTATESKEY__"  text, one decimal digit per card in
//       card order, the digit being the card's UICardState value ("2310": card 1 bought, card 2
//       upgraded, card 3 for sale, card 4 locked); when absent "1" (card 1 for sale).
//   "__HEAVENOPENEDBEFOREKEY__", "__HELLOPENEDBEFOREKEY__"  integer, 1 when that shop counts as
//       opened before, else 0; absent = 0.
//
// - The card-state lists live in memory after LoadFromStorage(); each setter replaces its list
//   and writes it through at once. Before LoadFromStorage() both lists are empty.
// - The opened-before flags are not cached: every read and write goes to the store, and only a
//   stored 1 reads as true.
// - A stored character that is not a digit 0..3 is not a card state this game writes: it is read
//   as `Locked` with a logged warning, so the cards after it keep their positions; the text is
//   left as it is in the store until the side's next write. A list handed to a setter with a
//   value outside the four states is stored with '0' in that place and a logged error.

#include <string_view>
#include <vector>

#include "meta/shop/UICardState.h"

namespace game {

class ShopItemsData {
public:
    static constexpr std::string_view HeavenUICardStatesKey = "__HEAVENUICARDSTATESKEY__";
    static constexpr std::string_view HellUICardStatesKey = "__HELLUICARDSTATESKEY__";
    static constexpr std::string_view HeavenOpenedBeforeKey = "__HEAVENOPENEDBEFOREKEY__";
    static constexpr std::string_view HellOpenedBeforeKey = "__HELLOPENEDBEFOREKEY__";

    // Reads both card-state lists from the store.
    void LoadFromStorage();

    const std::vector<UICardState>& HeavenUICardStates() const { return _heavenUICardStates; }
    void SetHeavenUICardStates(std::vector<UICardState> states);
    const std::vector<UICardState>& HellUICardStates() const { return _hellUICardStates; }
    void SetHellUICardStates(std::vector<UICardState> states);

    bool HeavenOpenedBefore() const;
    void SetHeavenOpenedBefore(bool openedBefore);
    bool HellOpenedBefore() const;
    void SetHellOpenedBefore(bool openedBefore);

private:
    std::vector<UICardState> _heavenUICardStates;
    std::vector<UICardState> _hellUICardStates;
};

}  // namespace game
