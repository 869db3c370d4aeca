/*
 * Builds the whole main scene in a test world and checks what it holds, mostly straight after
 * construction and before any frame: the level list, one template per mini-game kind, the level
 * already in play, the lighting and the camera framing. A level identifier leads to a type code,
 * the code to a mini-game kind, and the kind to the prefab the catalog makes for it; the tests
 * follow these links. Managers are reached through static calls, so a test that needs other
 * settings hands GameTestWorld a callback instead of changing the scene afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/config/GameConfig.h"
#include "core/config/GameConfigDefaults.h"
#include "core/game/GameManager.h"
#include "core/level/LevelManager.h"
#include "core/minigame/MiniGameCatalog.h"
#include "core/minigame/MiniGameManager.h"
#include "core/minigame/MiniGameSystemManager.h"
#include "core/scene/LevelPool.h"
#include "core/screen/ScreenRatioFixer.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "minigames/MiniGames.h"
#include "tests/support/game/GameTestWorld.h"
#include "tests/support/game/TemplateStageLevels.h"

namespace game::test {
namespace {

// Walks the type codes by taking the first identifier of each block of 100. Counting the codes and
// collecting their kinds in a set gives a one-to-one check: two codes that played the same kind,
// or a kind without a code, would leave the set short.
TEST(LevelPool, EveryCodeOfTheTablePlaysItsOwnKindAndEveryKindHasACode) {
    std::set<MiniGameTypes> kinds;
    int codes = 0;
    for (int index = 0; index < kLevelIDCodeCount; ++index) {
        const std::string code(GameTypeCode(static_cast<LevelIDs>(index * 100)));
        if (const auto kind = MiniGameKindOfGameType(code)) {
            ++codes;
            kinds.insert(*kind);
        }
    }
    EXPECT_EQ(codes, kMiniGameTypeCount);
    EXPECT_EQ(kinds.size(), static_cast<std::size_t>(kMiniGameTypeCount));
    EXPECT_FALSE(MiniGameKindOfGameType("AG"));
    EXPECT_FALSE(MakeLevelRecord(LevelIDs::AGa));

    // The last letter gives the zero-based level within the kind: f is 5 here, as the c of Qc is 2
    // in the configured order below.
    const auto ef = MakeLevelRecord(LevelIDs::Ef);
    ASSERT_TRUE(ef);
    EXPECT_EQ(ef->MiniGameType(), MiniGameTypes::CarpetGame);
    EXPECT_EQ(ef->MiniGameLevel(), 5);
}

TEST(MainScene, PlaysEveryPositionOfTheDefaultOrderWithATemplateForEachKind) {
    TempDataDirectory dir;
    GameTestWorld game(dir.Path());

    const auto order = defaults::LevelOrder();
    const auto& list = GameManager::LevelManager()->Levels();
    ASSERT_EQ(list.size(), order.size());
    for (std::size_t p = 0; p < order.size(); ++p) EXPECT_EQ(list[p].LevelID(), order[p]) << "position " << p;

    // A multiset keeps duplicates, so a kind with two templates counts 2 and fails the check for
    // exactly one; a set would hide it.
    std::multiset<MiniGameTypes> templateKinds;
    for (const auto& entry : GameManager::MiniGameSystemManager()->MiniGamePrefabs()) {
        templateKinds.insert(entry.kind);
        EXPECT_EQ(entry.prefab.PrototypeComponent<MiniGameManager>()->GameType(), entry.kind)
            << entry.prefab.Name();
    }
    for (const LevelData& level : list) EXPECT_EQ(templateKinds.count(level.MiniGameType()), 1u);
    // Each kind of the list has exactly one template by now, so equal sizes mean that no template
    // is built for a kind the order does not use.
    EXPECT_EQ(templateKinds.size(), KindsOf(list).size());
}

TEST(MainScene, PlaysAConfiguredOrderWhoseIdentifiersTheBuiltInOrderLacks) {
    TempDataDirectory dir;
    // The order has to be in place before the scene builds its level list, so the callback sets
    // it. The two entries replace the default order rather than adding to it.
    GameTestWorld game(dir.Path(), [] { GameConfig::SetLevelOrder({LevelIDs::Qc, LevelIDs::Ea}); });

    const auto& list = GameManager::LevelManager()->Levels();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].LevelID(), LevelIDs::Qc);
    EXPECT_EQ(list[0].MiniGameType(), MiniGameTypes::StickerPeelAndClean);
    EXPECT_EQ(list[0].MiniGameLevel(), 2);
    EXPECT_EQ(GameTestWorld::CurrentMiniGame()->GameType(), MiniGameTypes::StickerPeelAndClean);
}

engine::Prefab MakeMarkedPrefab() {
    return engine::Prefab("MarkedWheel", [](engine::GameObject&) {});
}

// Every kind has its mini-game, so the test takes the wheel's maker away first and puts the
// mini-games' own back at the end.
TEST(MiniGameCatalog, GivesARegisteredTemplateAndTheTemplateStageForEveryOtherKind) {
    engine::test::TestWorld world;
    const std::string templateStage = "TemplateMiniGame_WheelOfFortune";
    // A null maker clears the registration, and MakePrefab then falls back to the template stage
    // named after the kind.
    MiniGameCatalog::Register(MiniGameTypes::WheelOfFortune, nullptr);
    EXPECT_EQ(MiniGameCatalog::MakePrefab(MiniGameTypes::WheelOfFortune).Name(), templateStage);

    MiniGameCatalog::Register(MiniGameTypes::WheelOfFortune, &MakeMarkedPrefab);
    EXPECT_EQ(MiniGameCatalog::MakePrefab(MiniGameTypes::WheelOfFortune).Name(), "MarkedWheel");
    MiniGameCatalog::Register(MiniGameTypes::WheelOfFortune, nullptr);
    EXPECT_EQ(MiniGameCatalog::MakePrefab(MiniGameTypes::WheelOfFortune).Name(), templateStage);
    // This has to come last, because the wheel was just left without a maker. The checks above are
    // EXPECT, which carry on after a failure, so the makers are put back in that case too.
    minigames::RegisterMiniGames();
}

TEST(MainScene, ItsSunIsTheDefaultLightingTheHostRestores) {
    TempDataDirectory dir;
    GameTestWorld game(dir.Path(), PlayFirstLevelsOnTheTemplateStage);

    const engine::Ref<engine::Light> sun = MiniGameSystemManager::DefaultRenderSettings->Sun;
    ASSERT_TRUE(sun);
    EXPECT_EQ(sun->gameObject().Name(), "Sun");
    EXPECT_FALSE(MiniGameSystemManager::DefaultRenderSettings->UseFog);

    // A level is played to its end so that the lighting is compared after a mini-game has run,
    // against the sun taken before it.
    ASSERT_TRUE(game.TapTemplateTarget());
    ASSERT_TRUE(game.RunUntilLevelEndPopupShows());
    EXPECT_EQ(engine::RenderSettings::Sun(), sun);
    EXPECT_TRUE(sun->gameObject().ActiveSelf());
}

TEST(MainScene, EveryMiniGameCameraIsFittedToTheDeviceClass) {
    TempDataDirectory dir;
    GameTestWorld game(dir.Path(), [] { engine::Screen::SetResolution(1125, 2436, true); });

    // Every camera a template builds (a template may also make its cameras at activation).
    std::size_t checked = 0;
    for (const auto& entry : GameManager::MiniGameSystemManager()->MiniGamePrefabs()) {
        for (const engine::Camera* camera :
             entry.prefab.Prototype().GetComponentsInChildren<engine::Camera>(true)) {
            ++checked;
            EXPECT_NE(camera->gameObject().GetComponent<ScreenRatioFixer>(), nullptr)
                << entry.prefab.Name() << " " << camera->gameObject().Name();
        }
    }
    // Without this, a loop that found no cameras would pass with nothing checked.
    EXPECT_GT(checked, 5u);

    // The running level's camera took its tall-phone framing: a wider view from the same place.
    const engine::Ref<engine::Camera> camera = GameTestWorld::CurrentMiniGame()->MiniGameCamera();
    ASSERT_TRUE(camera);
    const auto* fixer = camera->gameObject().GetComponent<ScreenRatioFixer>();
    ASSERT_NE(fixer, nullptr);
    const auto& list = fixer->GetDeviceScreenConfigures();
    const auto entryOf = [&](IphoneAspectRatios devices) {
        return *std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.Devices == devices; });
    };
    EXPECT_FLOAT_EQ(camera->FieldOfView(), entryOf(IphoneAspectRatios::IphoneXXsXrXsMax).FieldOfView);
    // For scale: keeping the width of a 52 degree 9:16 view at this screen's aspect of about 0.46
    // takes some 61 degrees, so 5 degrees is a loose lower bound.
    EXPECT_GT(camera->FieldOfView(), entryOf(IphoneAspectRatios::Default).FieldOfView + 5.0f);
}

}  // namespace
}  // namespace game::test
