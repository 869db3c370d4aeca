#pragma once
// Whether a product was bought. The numbers are stored in the purchases file: never renumber.

#include <cstdint>

namespace Vantora::Qarvel {

enum class PurchaseStatus : std::int32_t {
    None = 0,
    Purchased = 1,
    Invalid = 2,
};

// Whether `value` is one of the numbers above (a stored number is checked before it is used).
constexpr bool IsPurchaseStatus(std::int64_t value) {
    return value >= 0 && value <= 2;
}

}  // namespace Vantora::Qarvel
