/*
 * Fills the mini-game catalog with one factory per kind, which is how a kind named elsewhere in
 * the game is tied to the code that builds its prefab. Only the factories are handed over, as
 * function addresses or small lambdas; no factory is called while the list is written. The wheel
 * of fortune is entered in the same way as the cleaning games, so the catalog needs no special
 * path for it.
 */
#include "minigames/MiniGames.h"

#include "core/minigame/MiniGameCatalog.h"
#include "meta/wheel/WheelOfFortuneScene.h"
#include "minigames/carpetgame/CarpetGameScene.h"
#include "minigames/cheesypuff/CheesyPuffScene.h"
#include "minigames/teddybear/TeddyBearScene.h"
#include "minigames/deepcleaning/DeepCleaningScene.h"
#include "minigames/compressorcleaner/CompressorCleanerScene.h"
#include "minigames/fancleaning/FanCleaningScene.h"
#include "minigames/brushingdishes/BrushingDishesScene.h"
#include "minigames/cleanclassroom/CleanClassroomScene.h"
#include "minigames/glasscleaning/GlassCleaningScene.h"
#include "minigames/handheldcleaner/HandheldCleanerScene.h"
#include "minigames/mirethpurlow/MirethPurlowScene.h"
#include "minigames/keyboardcleaning/KeyboardCleaningScene.h"
#include "minigames/pumpthesink/PumpTheSinkScene.h"
#include "minigames/rollandclean/RollAndCleanScene.h"
#include "minigames/refrigeratorcleaning/RefrigeratorCleaningScene.h"
#include "minigames/steerwheelclean/SteerWheelCleanScene.h"
#include "minigames/collectgarbage/CollectGarbageScene.h"
#include "minigames/mallcleaning/MallCleaningScene.h"
#include "minigames/mopup/MopUpScene.h"
#include "minigames/poolcleaning/PoolCleaningScene.h"
#include "minigames/stickerpeelandclean/StickerPeelAndCleanScene.h"
#include "minigames/tunnelwashing/TunnelWashingScene.h"
#include "minigames/tyrecleaning/TyreCleaningScene.h"
#include "minigames/washingdishes/WashingDishesScene.h"
#include "minigames/vaseclean/VaseCleanScene.h"
#include "minigames/phonecleaning/PhoneCleaningScene.h"
#include "minigames/blowclean/BlowCleanScene.h"
#include "minigames/toiletcleaning/ToiletCleaningScene.h"
#include "minigames/fitinthedishwasher/FitInTheDishwasherScene.h"
#include "minigames/litterbox/LitterBoxScene.h"

namespace game::minigames {

// Has to run before the catalog is asked for any of these kinds. Adding a mini-game takes its
// scene header above and one line here. The compiler catches a misspelt kind or factory, but not a
// kind paired with another game's factory, because the factories are interchangeable as arguments;
// check both halves of a new line. Naming the factories here also makes the linker keep their
// object files, which registration through static objects would not ensure inside a static
// library.
void RegisterMiniGames() {
    MiniGameCatalog::Register(MiniGameTypes::HandheldCleaner, &handheldcleaner::MakeHandheldCleanerPrefab);
    MiniGameCatalog::Register(MiniGameTypes::StickerPeelAndClean, &stickerpeelandclean::MakeStickerPeelAndCleanPrefab);
    // The cloth variant is a kind of its own with its own factory, though both come from the same
    // scene header; a change to one entry does not carry over to the other.
    MiniGameCatalog::Register(MiniGameTypes::StickerPeelAndClean_Cloth,
                              &stickerpeelandclean::MakeStickerPeelAndCleanClothPrefab);
    // The lambda takes no arguments and calls the factory with none, so any default arguments in
    // its declaration apply. A bare address could not carry them, as defaults are not part of a
    // function's type.
    MiniGameCatalog::Register(MiniGameTypes::FanCleaning, [] { return fancleaning::MakeFanCleaningPrefab(); });
    MiniGameCatalog::Register(MiniGameTypes::PumpTheSink, &pumpthesink::MakePumpTheSinkPrefab);
    MiniGameCatalog::Register(MiniGameTypes::TyreCleaning, &tyrecleaning::MakeTyreCleaningPrefab);
    MiniGameCatalog::Register(MiniGameTypes::RollAndClean, &rollandclean::MakeRollAndCleanPrefab);
    MiniGameCatalog::Register(MiniGameTypes::CompressorCleaner, &compressorcleaner::MakeCompressorCleanerPrefab);
    // Wrapped for the same reason as the fan cleaning entry: the call inside is made without
    // arguments.
    MiniGameCatalog::Register(MiniGameTypes::RefrigeratorCleaning,
                              [] { return refrigeratorcleaning::MakeRefrigeratorCleaningPrefab(); });
    MiniGameCatalog::Register(MiniGameTypes::SteerWheelClean, &steerwheelclean::MakeSteerWheelCleanPrefab);
    MiniGameCatalog::Register(MiniGameTypes::BrushingDishes, &brushingdishes::MakeBrushingDishesPrefab);
    MiniGameCatalog::Register(MiniGameTypes::GlassCleaning, &glasscleaning::MakeGlassCleaningPrefab);
    MiniGameCatalog::Register(MiniGameTypes::MopUp, &mopup::MakeMopUpPrefab);
    MiniGameCatalog::Register(MiniGameTypes::MallCleaning, &mallcleaning::MakeMallCleaningPrefab);
    MiniGameCatalog::Register(MiniGameTypes::PoolCleaning, &poolcleaning::MakePoolCleaningPrefab);
    MiniGameCatalog::Register(MiniGameTypes::WashingDishes, &washingdishes::MakeWashingDishesPrefab);
    MiniGameCatalog::Register(MiniGameTypes::MirethPurlow, &mirethpurlow::MakeMirethPurlowPrefab);
    MiniGameCatalog::Register(MiniGameTypes::KeyboardCleaning, &keyboardcleaning::MakeKeyboardCleaningPrefab);
    MiniGameCatalog::Register(MiniGameTypes::CarpetGame, &carpetgame::MakeCarpetGamePrefab);
    MiniGameCatalog::Register(MiniGameTypes::CheesyPuff, &cheesypuff::MakeCheesyPuffPrefab);
    MiniGameCatalog::Register(MiniGameTypes::CleanClassroom, &cleanclassroom::MakeCleanClassroomPrefab);
    MiniGameCatalog::Register(MiniGameTypes::TunnelWashing, &tunnelwashing::MakeTunnelWashingPrefab);
    MiniGameCatalog::Register(MiniGameTypes::CollectGarbage, &collectgarbage::MakeCollectGarbagePrefab);
    MiniGameCatalog::Register(MiniGameTypes::VaseClean, &vaseclean::MakeVaseCleanPrefab);
    MiniGameCatalog::Register(MiniGameTypes::TeddyBear, &teddybear::MakeTeddyBearPrefab);
    MiniGameCatalog::Register(MiniGameTypes::PhoneCleaning, &phonecleaning::MakePhoneCleaningPrefab);
    MiniGameCatalog::Register(MiniGameTypes::BlowClean, &blowclean::MakeBlowCleanPrefab);
    MiniGameCatalog::Register(MiniGameTypes::ToiletCleaning, &toiletcleaning::MakeToiletCleaningPrefab);
    MiniGameCatalog::Register(MiniGameTypes::FitInTheDishwasher, &fitinthedishwasher::MakeFitInTheDishwasherPrefab);
    MiniGameCatalog::Register(MiniGameTypes::LitterBox, &litterbox::MakeLitterBoxPrefab);
    // This kind is also the starting value of the wheel manager's upcoming mini-game, which it
    // keeps when no level manager is found.
    MiniGameCatalog::Register(MiniGameTypes::DeepCleaning, &deepcleaning::MakeDeepCleaningPrefab);
    // The kind matches the one the prefab's manager is given through SetGameType; keep the two in
    // step. The wheel namespace sits beside minigames, not inside it, and is found through the
    // enclosing game namespace.
    MiniGameCatalog::Register(MiniGameTypes::WheelOfFortune, &wheel::MakeWheelOfFortunePrefab);
}

}  // namespace game::minigames
