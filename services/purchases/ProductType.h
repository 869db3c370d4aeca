#pragma once
// What kind of product a catalogue entry is. Only non-consumable purchases are kept in the
// purchases file; a consumable is used up and is bought again.

#include <cstdint>

namespace Vantora::Qarvel {

enum class ProductType : std::int32_t {
    Consumable = 0,
    NonConsumable = 1,
};

}  // namespace Vantora::Qarvel
