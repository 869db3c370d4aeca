/*
 * Keeps the card states of both shops in memory as lists and in the preferences as text, one
 * character per list entry. Loading runs each text through ReadCardStates; a setter takes a whole
 * new list and passes it to WriteCardStates before it returns. Both directions keep the length, so
 * a card's index is also its character's index. The opened-before flags bypass the lists and go
 * straight to the store as integers.
 */
#include "meta/shop/ShopItemsData.h"

#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "engine/storage/PlayerPrefs.h"

namespace game {

namespace {

constexpr std::string_view kDefaultCardStates = "1";

// An unknown character still adds an entry: "2x1" gives the states 2, Locked and 1, so the third
// digit still belongs to the third card.
std::vector<UICardState> ReadCardStates(std::string_view key) {
    const std::string text = engine::PlayerPrefs::GetString(key, kDefaultCardStates);
    std::vector<UICardState> states;
    states.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '3') {
            states.push_back(static_cast<UICardState>(c - '0'));
        } else {
            engine::log::Warn(
                "ShopItemsData: card {} under \"{}\" has the unknown state '{}'; read as Locked", i + 1, key,
                c);
            states.push_back(UICardState::Locked);
        }
    }
    return states;
}

// Only the text gets the replacement '0'. The list is const here and keeps its odd value in memory
// until the next LoadFromStorage().
void WriteCardStates(std::string_view key, const std::vector<UICardState>& states) {
    std::string text;
    text.reserve(states.size());
    for (std::size_t i = 0; i < states.size(); ++i) {
        const int value = static_cast<int>(states[i]);
        if (value >= 0 && value <= 3) {
            text += static_cast<char>('0' + value);
        } else {
            // One character per card keeps the later cards in place; the value is not a state.
            engine::log::Error("ShopItemsData: card {} for \"{}\" has no state value ({}); stored as Locked",
                               i + 1, key, value);
            text += '0';
        }
    }
    engine::PlayerPrefs::SetString(key, text);
}

bool ReadFlag(std::string_view key) {
    return engine::PlayerPrefs::GetInt(key, 0) == 1;
}
void WriteFlag(std::string_view key, bool value) {
    engine::PlayerPrefs::SetInt(key, value ? 1 : 0);
}

}  // namespace

void ShopItemsData::LoadFromStorage() {
    _heavenUICardStates = ReadCardStates(HeavenUICardStatesKey);
    _hellUICardStates = ReadCardStates(HellUICardStatesKey);
}

void ShopItemsData::SetHeavenUICardStates(std::vector<UICardState> states) {
    // The parameter is spent after the move, so the write has to read the member.
    _heavenUICardStates = std::move(states);
    WriteCardStates(HeavenUICardStatesKey, _heavenUICardStates);
}

void ShopItemsData::SetHellUICardStates(std::vector<UICardState> states) {
    _hellUICardStates = std::move(states);
    WriteCardStates(HellUICardStatesKey, _hellUICardStates);
}

bool ShopItemsData::HeavenOpenedBefore() const {
    return ReadFlag(HeavenOpenedBeforeKey);
}
void ShopItemsData::SetHeavenOpenedBefore(bool openedBefore) {
    WriteFlag(HeavenOpenedBeforeKey, openedBefore);
}
bool ShopItemsData::HellOpenedBefore() const {
    return ReadFlag(HellOpenedBeforeKey);
}
void ShopItemsData::SetHellOpenedBefore(bool openedBefore) {
    WriteFlag(HellOpenedBeforeKey, openedBefore);
}

}  // namespace game
