#pragma once
// The game's list helpers: random picks with and without weights, dealing without repetition,
// counting, and conversions between texts, integers and enumerations.
//
// Random picks draw from the current world's random source (engine/core/Random.h), so a run is
// reproducible from its seed.
//
// PickRandom(list, remove, weight)
// - An empty list logs the error "PickRandom() --> There is no item in the list!" and returns a
//   default-constructed T (an empty Ref, 0, an empty text); nothing throws.
// - Without a weight function every element is equally likely.
// - With one: r is drawn uniformly from [0, 1) and the pick is the first index at which the running
//   sum of the weights exceeds total x r (PickWeightedIndex). An element of weight 0 is therefore
//   never picked while some weight is positive (weights 0, 0, 5 always give the third), and every
//   element's chance is its share of the total. Negative and NaN weights count as 0; when every
//   weight is 0 the pick is uniform.
// - The element is removed from the list when `shouldItemBeRemoved`.
//
// PickRandomNoRepeat(original, temp, excluded)
// - Kept between calls by the caller, `temp` deals the elements of `original` one by one in random
//   order: when it is empty it is refilled with all of `original` minus one occurrence of each
//   excluded element, then one element is picked and removed.
// - When the exclusions would leave nothing to deal, the refill keeps every element (the
//   exclusions are a preference, and a caller that uses the result must get an element); an empty
//   `original` reports as PickRandom does and returns a default T.
//
// CheckCountOfItem counts the elements equal to `item`: the same object for Ref handles and
// pointers (they compare by identity), equal values otherwise.
//
// ParseStringListValuesToInts parses each text as a decimal integer (surrounding blanks and a
// leading sign allowed), in order. Empty texts are skipped silently; a text that is not an integer
// in range is logged with the text and skipped, as every remote value that does not parse is.

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Random.h"

namespace game {

struct Extensions {
    Extensions() = delete;

    template <class T>
    using WeightFunction = std::function<float(const T&)>;

    template <class T>
    static T PickRandom(std::vector<T>& itemList, bool shouldItemBeRemoved = false,
                        const std::type_identity_t<WeightFunction<T>>& probabilityGetterFunction = {}) {
        if (itemList.empty()) {
            LogEmptyPick();
            return T{};
        }
        std::size_t index = 0;
        if (probabilityGetterFunction) {
            std::vector<float> weights;
            weights.reserve(itemList.size());
            for (const T& item : itemList) weights.push_back(probabilityGetterFunction(item));
            index = PickWeightedIndex(weights, RandomUnit());
        } else {
            index = RandomIndex(itemList.size());
        }
        T picked = itemList[index];
        if (shouldItemBeRemoved) itemList.erase(itemList.begin() + static_cast<std::ptrdiff_t>(index));
        return picked;
    }

    template <class T>
    static T PickRandomNoRepeat(const std::vector<T>& originalList, std::vector<T>& tempList,
                                const std::vector<T>& excludedItemsForRefill = {}) {
        if (tempList.empty()) {
            tempList = originalList;
            for (const T& excluded : excludedItemsForRefill) {
                auto it = std::find(tempList.begin(), tempList.end(), excluded);
                if (it != tempList.end()) tempList.erase(it);
            }
            if (tempList.empty()) tempList = originalList;
        }
        return PickRandom(tempList, true);
    }

    template <class T>
    static int CheckCountOfItem(const std::vector<T>& itemList, const T& item) {
        return static_cast<int>(std::count(itemList.begin(), itemList.end(), item));
    }

    static std::vector<int> ParseStringListValuesToInts(const std::vector<std::string>& texts);

    template <class E>
    requires std::is_enum_v<E>
    static std::vector<int> ConvertListValuesToInt(const std::vector<E>& values) {
        std::vector<int> out;
        out.reserve(values.size());
        for (E value : values) out.push_back(static_cast<int>(value));
        return out;
    }

    // Any integer becomes a value of E, named or not (through E's underlying type).
    template <class E>
    requires std::is_enum_v<E>
    static std::vector<E> ConvertIntegerListValuesToEnum(const std::vector<int>& values) {
        std::vector<E> out;
        out.reserve(values.size());
        for (int value : values) out.push_back(static_cast<E>(static_cast<std::underlying_type_t<E>>(value)));
        return out;
    }

    // The weighted pick for r in [0, 1): the first index whose running sum of weights exceeds
    // total x r, ignoring non-positive and NaN weights; uniform over the indices (by r) when no
    // weight is positive. `weights` must not be empty.
    static std::size_t PickWeightedIndex(const std::vector<float>& weights, float r);

private:
    static void LogEmptyPick();
    // Uniform in [0, count).
    static std::size_t RandomIndex(std::size_t count);
    // Uniform in [0, 1).
    static float RandomUnit();
};

}  // namespace game
