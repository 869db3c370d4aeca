/*
 * Keeps the character's slots, companions and reward progress in memory and mirrors them to
 * PlayerPrefs. LoadFromStorage fills the fields from the stored keys; after that each setter
 * updates its field and writes the same key at once. SetSlot routes a variant item to the setter
 * of its slot type. Companions are stored together as one comma-separated text, which AddCompanion
 * writes and ParseCompanions reads back.
 */
#include "core/data/CharacterData.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/storage/PlayerPrefs.h"

namespace game {

using engine::PlayerPrefs;

namespace {

// Passes 0 as the default, so a slot without a stored entry takes the enumerator whose value is 0.
template <class E>
E ReadEnum(std::string_view key) {
    return static_cast<E>(PlayerPrefs::GetInt(key, 0));
}

// The number itself is the storage format: renumbering an enum would change what existing saves
// mean.
template <class E>
void WriteEnum(std::string_view key, E value) {
    PlayerPrefs::SetInt(key, static_cast<int>(value));
}

// Returns a view into the caller's text, not a copy; a text of nothing but whitespace becomes
// empty.
std::string_view Trim(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// "1,0" -> Akita, Corgi. Empty pieces are dropped; pieces that are not decimal integers are
// skipped with a warning.
std::vector<CharacterData::CompanionTypes> ParseCompanions(std::string_view text) {
    std::vector<CharacterData::CompanionTypes> companions;
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view piece = Trim(text.substr(0, comma));
        if (!piece.empty()) {
            std::string_view digits = piece;
            // std::from_chars does not accept a leading plus sign, so "+1" has to lose it first. A
            // lone "+" leaves no digits and ends in the warning below.
            if (digits.front() == '+') digits.remove_prefix(1);
            int value = 0;
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
            // Both checks are needed: the error code catches pieces without digits and values too
            // large for int, the end position catches trailing characters as in "1x".
            if (error == std::errc() && end == digits.data() + digits.size()) {
                companions.push_back(static_cast<CharacterData::CompanionTypes>(value));
            } else {
                engine::log::Warn("Skipping companion entry '{}' of {}: not a decimal integer", piece,
                                  CharacterData::COMPANIONTYPESKEY);
            }
        }
        // This has to come before the removal: npos + 1 wraps to 0, so the last piece would stay
        // in place and be parsed forever.
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return companions;
}

}  // namespace

// Assigns the fields directly instead of going through the setters, so loading writes nothing back
// to storage.
void CharacterData::LoadFromStorage() {
    _handSlotType = ReadEnum<HandSlotTypes>(HANDSLOTTYPEKEY);
    _headSlotType = ReadEnum<HeadSlotTypes>(HEADSLOTTYPEKEY);
    _feetSlotType = ReadEnum<FeetSlotTypes>(FEETSLOTTYPEKEY);
    _backSlotType = ReadEnum<BackSlotTypes>(BACKSLOTTYPEKEY);
    _beltSlotType = ReadEnum<BeltSlotTypes>(BELTSLOTTYPEKEY);
    _faceSlotType = ReadEnum<FaceSlotTypes>(FACESLOTTYPEKEY);
    _neckSlotType = ReadEnum<NeckSlotTypes>(NECKSLOTTYPEKEY);
    _companions = ParseCompanions(PlayerPrefs::GetString(COMPANIONTYPESKEY, ""));
    _gainedPercentage = PlayerPrefs::GetFloat(GAINEDPERCENTAGEKEY, 0);
    _rewardLevelIndex = PlayerPrefs::GetInt(REWARDLEVELINDEXKEY, 0);
    _companionLevelIndex = PlayerPrefs::GetInt(COMPANIONLEVELINDEXKEY, 0);
}

// Like the other slot setters, writes to storage on every call, even when the value is unchanged.
void CharacterData::SetHandSlotType(HandSlotTypes value) {
    _handSlotType = value;
    WriteEnum(HANDSLOTTYPEKEY, value);
}

void CharacterData::SetHeadSlotType(HeadSlotTypes value) {
    _headSlotType = value;
    WriteEnum(HEADSLOTTYPEKEY, value);
}

void CharacterData::SetFeetSlotType(FeetSlotTypes value) {
    _feetSlotType = value;
    WriteEnum(FEETSLOTTYPEKEY, value);
}

void CharacterData::SetBackSlotType(BackSlotTypes value) {
    _backSlotType = value;
    WriteEnum(BACKSLOTTYPEKEY, value);
}

void CharacterData::SetBeltSlotType(BeltSlotTypes value) {
    _beltSlotType = value;
    WriteEnum(BELTSLOTTYPEKEY, value);
}

void CharacterData::SetFaceSlotType(FaceSlotTypes value) {
    _faceSlotType = value;
    WriteEnum(FACESLOTTYPEKEY, value);
}

void CharacterData::SetNeckSlotType(NeckSlotTypes value) {
    _neckSlotType = value;
    WriteEnum(NECKSLOTTYPEKEY, value);
}

// The value is kept as given, with no clamping to a range.
void CharacterData::SetGainedPercentage(float value) {
    _gainedPercentage = value;
    PlayerPrefs::SetFloat(GAINEDPERCENTAGEKEY, value);
}

void CharacterData::SetRewardLevelIndex(int value) {
    _rewardLevelIndex = value;
    PlayerPrefs::SetInt(REWARDLEVELINDEXKEY, value);
}

void CharacterData::SetCompanionLevelIndex(int value) {
    _companionLevelIndex = value;
    PlayerPrefs::SetInt(COMPANIONLEVELINDEXKEY, value);
}

// Equips one item of whichever slot type it holds. An empty item is logged and changes nothing,
// and onSuccess is not called.
void CharacterData::SetSlot(const std::optional<SlotItem>& item, const std::function<void()>& onSuccess) {
    if (!item) {
        engine::log::Error("NotSuitableItem");
        return;
    }
    std::visit(
        [this](auto slot) {
            using T = decltype(slot);
            if constexpr (std::is_same_v<T, HandSlotTypes>) {
                SetHandSlotType(slot);
            } else if constexpr (std::is_same_v<T, HeadSlotTypes>) {
                SetHeadSlotType(slot);
            } else if constexpr (std::is_same_v<T, FeetSlotTypes>) {
                SetFeetSlotType(slot);
            } else if constexpr (std::is_same_v<T, BackSlotTypes>) {
                SetBackSlotType(slot);
            } else if constexpr (std::is_same_v<T, BeltSlotTypes>) {
                SetBeltSlotType(slot);
            } else if constexpr (std::is_same_v<T, FaceSlotTypes>) {
                SetFaceSlotType(slot);
            } else {
                // A new slot type added to the variant stops the build here until it gets its own
                // branch.
                static_assert(std::is_same_v<T, NeckSlotTypes>);
                SetNeckSlotType(slot);
            }
        },
        *item);
    // Runs after the field and its stored key are updated, so the callback already sees the new
    // item. An empty function is skipped, since calling one would throw.
    if (onSuccess) onSuccess();
}

// Adds a companion at the end of the list. One that is already owned returns silently, without a
// write and without onSuccess.
void CharacterData::AddCompanion(CompanionTypes companionType, const std::function<void()>& onSuccess) {
    if (HasCompanion(companionType)) return;
    _companions.push_back(companionType);
    std::string text;
    // The whole text is rebuilt from memory, so stored companions must be loaded before the first
    // add or they would be overwritten. Adding Corgi (0) to a list holding Akita (1) stores "1,0",
    // which keeps the order of adding.
    for (CompanionTypes companion : _companions) {
        if (!text.empty()) text += ',';
        text += std::to_string(static_cast<int>(companion));
    }
    PlayerPrefs::SetString(COMPANIONTYPESKEY, text);
    if (onSuccess) onSuccess();
}

// Searches the in-memory list only; storage is not consulted.
bool CharacterData::HasCompanion(CompanionTypes companionType) const {
    return std::ranges::find(_companions, companionType) != _companions.end();
}

}  // namespace game
