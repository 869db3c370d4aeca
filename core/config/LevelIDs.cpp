#include "core/config/LevelIDs.h"

#include <array>
#include <cstddef>

namespace game {
namespace {

// Every member name, at index code index * 26 + letter index, as one static text each so the
// returned views never dangle.
#define CG_LEVEL_ID_NAMES_OF_CODE(code, index)                                                             \
#code "a", #code "b", #code "c", #code "d", #code "e", #code "f", #code "g", #code "h", #code "i",     \
        #code "j", #code "k", #code "l", #code "m", #code "n", #code "o", #code "p", #code "q", #code "r", \
        #code "s", #code "t", #code "u", #code "v", #code "w", #code "x", #code "y", #code "z",
constexpr std::array<std::string_view, kLevelIDCount> kNames{CG_LEVEL_ID_CODES(CG_LEVEL_ID_NAMES_OF_CODE)};
#undef CG_LEVEL_ID_NAMES_OF_CODE

static_assert(kNames[0] == "Aa" && kNames[kLevelIDCount - 1] == "AGz");

constexpr bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

constexpr bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}

}  // namespace

std::string_view ToString(LevelIDs id) {
    const int value = static_cast<int>(id);
    if (!IsValidLevelID(value)) return {};
    const int index = value / 100 * kLevelIDLetterCount + value % 100;
    return kNames[static_cast<std::size_t>(index)];
}

std::string_view GameTypeCode(LevelIDs id) {
    std::string_view name = ToString(id);
    if (!name.empty()) name.remove_suffix(1);
    return name;
}

std::optional<LevelIDs> TryParseLevelID(std::string_view name) {
    // "Xy" is code X (0 ... 25); "AXy" is code 26 + X for X in A ... G.
    int code = -1;
    if (name.size() == 2 && IsUpper(name[0])) {
        code = name[0] - 'A';
    } else if (name.size() == 3 && name[0] == 'A' && name[1] >= 'A' && name[1] <= 'G') {
        code = 26 + (name[1] - 'A');
    }
    if (code < 0 || !IsLower(name.back())) return std::nullopt;
    return static_cast<LevelIDs>(code * 100 + (name.back() - 'a'));
}

}  // namespace game
