#pragma once
// The character's equipment, companions and reward meter as stored in the preference store: a
// plain record with the same write-through rule as `GameData` (every setter writes its key at
// once, no flush).
//
// Companions are stored as their integer values joined by "," ("1,0" = Akita, Corgi). Loading
// drops empty pieces and skips, with a warning, a piece that is not a decimal integer, so one
// damaged entry never stops the data from loading; the skipped text stays in the store until
// the list is written again.
//
// A slot item is one of the seven slot enumerations (`SlotItem`); `SetSlot` takes an optional
// one so that "no item" is representable and refused with the error "NotSuitableItem".
// `IsSlotEmpty<T>()` answers for the seven slot enumerations and for `CompanionTypes`; any other
// type is rejected at compile time.

#include <functional>
#include <optional>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace game {

class CharacterData {
public:
    enum class HandSlotTypes : int { None = 0, Boxing = 1 };
    enum class HeadSlotTypes : int { None = 0, Fighter = 1 };
    enum class FeetSlotTypes : int { None = 0, Boxing = 1 };
    enum class BackSlotTypes : int { None = 0, Cape = 1 };
    enum class BeltSlotTypes : int { None = 0, Boxing = 1 };
    enum class FaceSlotTypes : int { None = 0, SunGlasses = 1 };
    enum class NeckSlotTypes : int { None = 0, PearlNecklace = 1 };
    enum class CompanionTypes : int { Corgi = 0, Akita = 1 };

    using SlotItem = std::variant<HandSlotTypes, HeadSlotTypes, FeetSlotTypes, BackSlotTypes, BeltSlotTypes,
                                  FaceSlotTypes, NeckSlotTypes>;

    static constexpr std::string_view HANDSLOTTYPEKEY = "__HANDSLOTTYPEKEY__";
    static constexpr std::string_view HEADSLOTTYPEKEY = "__HEADSLOTTYPEKEY__";
    static constexpr std::string_view FEETSLOTTYPEKEY = "__FEETSLOTTYPEKEY__";
    static constexpr std::string_view BACKSLOTTYPEKEY = "__BACKSLOTTYPEKEY__";
    static constexpr std::string_view BELTSLOTTYPEKEY = "__BELTSLOTTYPEKEY__";
    static constexpr std::string_view FACESLOTTYPEKEY = "__FACESLOTTYPEKEY__";
    static constexpr std::string_view NECKSLOTTYPEKEY = "__NECKSLOTTYPEKEY__";
    static constexpr std::string_view GAINEDPERCENTAGEKEY = "__GAINEDPERCENTAGEKEY__";
    static constexpr std::string_view REWARDLEVELINDEXKEY = "__REWARDLEVELINDEXKEY__";
    static constexpr std::string_view COMPANIONTYPESKEY = "__COMPANIONTYPEKEY__";
    static constexpr std::string_view COMPANIONLEVELINDEXKEY = "__COMPANIONLEVELINDEXKEY__";

    // Reads every key; missing ones read as None, an empty companion list and 0.
    void LoadFromStorage();

    HandSlotTypes HandSlotType() const { return _handSlotType; }
    void SetHandSlotType(HandSlotTypes value);
    HeadSlotTypes HeadSlotType() const { return _headSlotType; }
    void SetHeadSlotType(HeadSlotTypes value);
    FeetSlotTypes FeetSlotType() const { return _feetSlotType; }
    void SetFeetSlotType(FeetSlotTypes value);
    BackSlotTypes BackSlotType() const { return _backSlotType; }
    void SetBackSlotType(BackSlotTypes value);
    BeltSlotTypes BeltSlotType() const { return _beltSlotType; }
    void SetBeltSlotType(BeltSlotTypes value);
    FaceSlotTypes FaceSlotType() const { return _faceSlotType; }
    void SetFaceSlotType(FaceSlotTypes value);
    NeckSlotTypes NeckSlotType() const { return _neckSlotType; }
    void SetNeckSlotType(NeckSlotTypes value);

    // The owned companions, in the order they were added (a copy).
    std::vector<CompanionTypes> Companions() const { return _companions; }

    // The reward meter's fill, 0 to 1.
    float GainedPercentage() const { return _gainedPercentage; }
    void SetGainedPercentage(float value);
    // The index of the reward meter's next item.
    int RewardLevelIndex() const { return _rewardLevelIndex; }
    void SetRewardLevelIndex(int value);
    int CompanionLevelIndex() const { return _companionLevelIndex; }
    void SetCompanionLevelIndex(int value);

    // Stores `item` into the slot of its enumeration, then calls `onSuccess` (when given). With
    // no item, logs the error "NotSuitableItem" and changes nothing.
    void SetSlot(const std::optional<SlotItem>& item, const std::function<void()>& onSuccess = {});

    // Appends the companion and stores the list, then calls `onSuccess` (when given); does
    // nothing when it is already owned.
    void AddCompanion(CompanionTypes companionType, const std::function<void()>& onSuccess = {});
    bool HasCompanion(CompanionTypes companionType) const;

    // For a slot enumeration: whether that slot holds None. For `CompanionTypes`: whether no
    // companion is owned.
    template <class T>
    bool IsSlotEmpty() const;

private:
    template <class>
    static constexpr bool kNotASlotType = false;

    HandSlotTypes _handSlotType = HandSlotTypes::None;
    HeadSlotTypes _headSlotType = HeadSlotTypes::None;
    FeetSlotTypes _feetSlotType = FeetSlotTypes::None;
    BackSlotTypes _backSlotType = BackSlotTypes::None;
    BeltSlotTypes _beltSlotType = BeltSlotTypes::None;
    FaceSlotTypes _faceSlotType = FaceSlotTypes::None;
    NeckSlotTypes _neckSlotType = NeckSlotTypes::None;
    std::vector<CompanionTypes> _companions;
    float _gainedPercentage = 0;
    int _rewardLevelIndex = 0;
    int _companionLevelIndex = 0;
};

template <class T>
bool CharacterData::IsSlotEmpty() const {
    if constexpr (std::is_same_v<T, HandSlotTypes>) {
        return _handSlotType == HandSlotTypes::None;
    } else if constexpr (std::is_same_v<T, HeadSlotTypes>) {
        return _headSlotType == HeadSlotTypes::None;
    } else if constexpr (std::is_same_v<T, FeetSlotTypes>) {
        return _feetSlotType == FeetSlotTypes::None;
    } else if constexpr (std::is_same_v<T, BackSlotTypes>) {
        return _backSlotType == BackSlotTypes::None;
    } else if constexpr (std::is_same_v<T, BeltSlotTypes>) {
        return _beltSlotType == BeltSlotTypes::None;
    } else if constexpr (std::is_same_v<T, FaceSlotTypes>) {
        return _faceSlotType == FaceSlotTypes::None;
    } else if constexpr (std::is_same_v<T, NeckSlotTypes>) {
        return _neckSlotType == NeckSlotTypes::None;
    } else if constexpr (std::is_same_v<T, CompanionTypes>) {
        return _companions.empty();
    } else {
        static_assert(kNotASlotType<T>, "Slot Type is not found");
        return false;
    }
}

}  // namespace game
