#pragma once
// The mini-game kinds. The value is the declaration index (0 to 31) and never changes: it keys
// the mini-game templates, the rewarded tools, the ad placements and the per-game options. The
// member names are also text: the tool store keys and the ad placement names are built from
// them, so ToString gives exactly the member name.
//
// The host exposes this type as `MiniGameSystemManager::MiniGameTypes`; it lives in its own
// header so that code that only names a kind need not include the host.

#include <optional>
#include <string_view>

namespace game {

// apply(name): every kind in declaration order.
// clang-format off
#define CG_MINI_GAME_TYPES(apply) \
    apply(DeepCleaning) \
    apply(RollAndClean) \
    apply(HandheldCleaner) \
    apply(BlowClean) \
    apply(TeddyBear) \
    apply(TyreCleaning) \
    apply(SteerWheelClean) \
    apply(VaseClean) \
    apply(StickerPeelAndClean) \
    apply(MallCleaning) \
    apply(KeyboardCleaning) \
    apply(FanCleaning) \
    apply(ToiletCleaning) \
    apply(GlassCleaning) \
    apply(WashingDishes) \
    apply(CompressorCleaner) \
    apply(StickerPeelAndClean_Cloth) \
    apply(BrushingDishes) \
    apply(TunnelWashing) \
    apply(CollectGarbage) \
    apply(CleanClassroom) \
    apply(PhoneCleaning) \
    apply(FitInTheDishwasher) \
    apply(MirethPurlow) \
    apply(PumpTheSink) \
    apply(WheelOfFortune) \
    apply(PoolCleaning) \
    apply(RefrigeratorCleaning) \
    apply(CarpetGame) \
    apply(CheesyPuff) \
    apply(MopUp) \
    apply(LitterBox)
// clang-format on

#define CG_MINI_GAME_TYPE_MEMBER(name) name,
enum class MiniGameTypes : int { CG_MINI_GAME_TYPES(CG_MINI_GAME_TYPE_MEMBER) };
#undef CG_MINI_GAME_TYPE_MEMBER

inline constexpr int kMiniGameTypeCount = 32;

// Whether `value` is the value of a member (0 to 31).
constexpr bool IsValidMiniGameType(int value) {
    return value >= 0 && value < kMiniGameTypeCount;
}

// The member name ("ToiletCleaning"); the empty text for a value that is not a member.
std::string_view ToString(MiniGameTypes type);

// The member whose name is exactly `name` (case-sensitive, no surrounding spaces).
std::optional<MiniGameTypes> TryParseMiniGameType(std::string_view name);

}  // namespace game
