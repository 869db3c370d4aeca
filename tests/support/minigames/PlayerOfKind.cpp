/*
 * Turns a mini-game kind into a new scripted player for it. PlayerOfKind switches on the kind and
 * names the class, and Make builds it with its default arguments. The caller owns the result
 * through the base pointer, and gets null for a kind that has no case.
 */
#include "tests/support/minigames/PlayerOfKind.h"

#include "tests/support/minigames/BlowCleanPlayer.h"
#include "tests/support/minigames/BrushingDishesPlayer.h"
#include "tests/support/minigames/CarpetGamePlayer.h"
#include "tests/support/minigames/CheesyPuffPlayer.h"
#include "tests/support/minigames/CleanClassroomPlayer.h"
#include "tests/support/minigames/CollectGarbagePlayer.h"
#include "tests/support/minigames/CompressorCleanerPlayer.h"
#include "tests/support/minigames/DeepCleaningPlayer.h"
#include "tests/support/minigames/FanCleaningPlayer.h"
#include "tests/support/minigames/FitInTheDishwasherPlayer.h"
#include "tests/support/minigames/GlassCleaningPlayer.h"
#include "tests/support/minigames/HandheldCleanerPlayer.h"
#include "tests/support/minigames/KeyboardCleaningPlayer.h"
#include "tests/support/minigames/LitterBoxPlayer.h"
#include "tests/support/minigames/MallCleaningPlayer.h"
#include "tests/support/minigames/MirethPurlowPlayer.h"
#include "tests/support/minigames/MopUpPlayer.h"
#include "tests/support/minigames/PhoneCleaningPlayer.h"
#include "tests/support/minigames/PoolCleaningPlayer.h"
#include "tests/support/minigames/PumpTheSinkPlayer.h"
#include "tests/support/minigames/RefrigeratorCleaningPlayer.h"
#include "tests/support/minigames/RollAndCleanPlayer.h"
#include "tests/support/minigames/SteerWheelCleanPlayer.h"
#include "tests/support/minigames/StickerPeelAndCleanPlayer.h"
#include "tests/support/minigames/TeddyBearPlayer.h"
#include "tests/support/minigames/ToiletCleaningPlayer.h"
#include "tests/support/minigames/TunnelWashingPlayer.h"
#include "tests/support/minigames/TyreCleaningPlayer.h"
#include "tests/support/minigames/VaseCleanPlayer.h"
#include "tests/support/minigames/WashingDishesPlayer.h"
#include "tests/support/minigames/WheelOfFortunePlayer.h"

namespace game::test {

namespace {

// Player must derive from MiniGamePlayer and be constructible without arguments. The pointer
// converts to the base type on return, and the base's virtual destructor lets it delete the whole
// object. A test that wants other options, such as a different press point, has to construct the
// class itself.
template <class Player>
std::unique_ptr<MiniGamePlayer> Make() {
    return std::make_unique<Player>();
}

}  // namespace

// Each call builds a new object, so no pressed finger, counter or planned path carries over from
// an earlier level. A new kind needs its player's header included above and a case here.
std::unique_ptr<MiniGamePlayer> PlayerOfKind(MiniGameTypes kind) {
    switch (kind) {
        case MiniGameTypes::RollAndClean:
            return Make<RollAndCleanPlayer>();
        case MiniGameTypes::HandheldCleaner:
            return Make<HandheldCleanerPlayer>();
        case MiniGameTypes::BlowClean:
            return Make<BlowCleanPlayer>();
        case MiniGameTypes::TeddyBear:
            return Make<TeddyBearPlayer>();
        case MiniGameTypes::TyreCleaning:
            return Make<TyreCleaningPlayer>();
        case MiniGameTypes::SteerWheelClean:
            return Make<SteerWheelCleanPlayer>();
        case MiniGameTypes::VaseClean:
            return Make<VaseCleanPlayer>();
        case MiniGameTypes::StickerPeelAndClean:
            return Make<StickerPeelAndCleanPlayer>();
        // The pairing matters: this player looks only for the mall-cleaning manager, so under
        // another kind it would find none and the floor would stay unswept.
        case MiniGameTypes::MallCleaning:
            return Make<MallCleaningPlayer>();
        case MiniGameTypes::KeyboardCleaning:
            return Make<KeyboardCleaningPlayer>();
        case MiniGameTypes::FanCleaning:
            return Make<FanCleaningPlayer>();
        case MiniGameTypes::ToiletCleaning:
            return Make<ToiletCleaningPlayer>();
        case MiniGameTypes::GlassCleaning:
            return Make<GlassCleaningPlayer>();
        case MiniGameTypes::WashingDishes:
            return Make<WashingDishesPlayer>();
        case MiniGameTypes::CompressorCleaner:
            return Make<CompressorCleanerPlayer>();
        // Shares its player with StickerPeelAndClean, so a change to that class affects both
        // kinds.
        case MiniGameTypes::StickerPeelAndClean_Cloth:
            return Make<StickerPeelAndCleanPlayer>();
        case MiniGameTypes::BrushingDishes:
            return Make<BrushingDishesPlayer>();
        case MiniGameTypes::TunnelWashing:
            return Make<TunnelWashingPlayer>();
        case MiniGameTypes::CollectGarbage:
            return Make<CollectGarbagePlayer>();
        case MiniGameTypes::CleanClassroom:
            return Make<CleanClassroomPlayer>();
        case MiniGameTypes::PhoneCleaning:
            return Make<PhoneCleaningPlayer>();
        case MiniGameTypes::FitInTheDishwasher:
            return Make<FitInTheDishwasherPlayer>();
        // Built with liftOut true, so it raises the shirt after the timer ends and does not wait
        // for the late finish.
        case MiniGameTypes::MirethPurlow:
            return Make<MirethPurlowPlayer>();
        case MiniGameTypes::PumpTheSink:
            return Make<PumpTheSinkPlayer>();
        case MiniGameTypes::PoolCleaning:
            return Make<PoolCleaningPlayer>();
        case MiniGameTypes::RefrigeratorCleaning:
            return Make<RefrigeratorCleaningPlayer>();
        case MiniGameTypes::CarpetGame:
            return Make<CarpetGamePlayer>();
        case MiniGameTypes::CheesyPuff:
            return Make<CheesyPuffPlayer>();
        case MiniGameTypes::MopUp:
            return Make<MopUpPlayer>();
        case MiniGameTypes::LitterBox:
            return Make<LitterBoxPlayer>();
        case MiniGameTypes::DeepCleaning:
            return Make<DeepCleaningPlayer>();
        case MiniGameTypes::WheelOfFortune:
            return Make<WheelOfFortunePlayer>();
        // Catches values without a case, so callers have to test for null before using the player.
        // With a default present, compilers' usual warning about unhandled enum values stays quiet
        // when a kind is added.
        default:
            return nullptr;
    }
}

}  // namespace game::test
