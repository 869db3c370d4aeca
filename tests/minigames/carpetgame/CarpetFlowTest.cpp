#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/data/GameDataManager.h"
#include "engine/core/Prefab.h"
#include "engine/log/LogCapture.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "tests/minigames/carpetgame/CarpetGame.h"
#include "ui/FeedbackType.h"

namespace game::test {
namespace {

SeededStart Ea() {
    return {.order = {LevelIDs::Ea, LevelIDs::Na}};
}

engine::Color CarpetColour() {
    engine::MaterialPropertyBlock block;
    Carpet::Rug()._mesh->GetPropertyBlock(block);
    return block.GetColor("_Color");
}

// Hits counted 0.25 s after the tap: eight hits raise the value by 0.07 each from 0.44 to 1, the
// counter reading "n/8". Taps while the beater flies and swings are ignored; a tap during its
// return is taken at once.
TEST(CarpetFlow, EachTakenTapCountsAQuarterSecondLaterAndTheCarpetBrightens) {
    SeededGame game(MiniGameTypes::CarpetGame, Ea());
    game->Step(2);
    auto& rug = Carpet::Rug();
    ASSERT_EQ(rug._hitCount, 8);
    EXPECT_EQ(rug._text->text(), "0/8");
    const engine::Color dusty = engine::Color::HSVToRGB(0.058333334f, 0.44f, 0.44f);
    EXPECT_NEAR(CarpetColour().r, dusty.r, 1e-4f);

    Carpet::Spot(4).Shake();
    EXPECT_EQ(rug.CurrentHit(), 1);
    Carpet::Spot(0).Shake();  // the beater is on its way: ignored
    game->StepSeconds(0.2);
    EXPECT_EQ(rug.CurrentHit(), 1);
    EXPECT_EQ(rug._text->text(), "0/8");
    game->StepSeconds(0.1);
    EXPECT_EQ(rug._text->text(), "1/8");
    EXPECT_NEAR(rug.CurrentV(), 0.51f, 1e-5f);

    ASSERT_TRUE(game->RunUntil([] { return Carpet::Beater().HitEnable; }, 2.0));  // it struck
    for (int hit = 2; hit <= 8; ++hit) {
        Carpet::Spot(hit % 9).Shake();
        EXPECT_EQ(rug.CurrentHit(), hit);
        ASSERT_TRUE(game->RunUntil([] { return Carpet::Beater().HitEnable; }, 2.0));
    }
    game->StepSeconds(0.3);
    EXPECT_EQ(rug._text->text(), "8/8");
    EXPECT_NEAR(rug.CurrentV(), 1.0f, 1e-5f);
    EXPECT_NEAR(CarpetColour().g, 0.714f, 2e-3f);
    EXPECT_TRUE(rug.IsGameFinished());
    Carpet::Spot(1).Shake();
    EXPECT_EQ(rug.CurrentHit(), 8);
}

// After the last hit the beater's return ends the level once: +200, the beater leaves, and the
// mini-game ends a second later; a further strike event of the beater plays nothing.
TEST(CarpetFlow, TheLastReturnFinishesOnceAndALateStrikeEventDoesNothing) {
    SeededGame game(MiniGameTypes::CarpetGame, Ea());
    game->Step(2);
    std::vector<int> paid;
    const auto paying = Carpet::Manager().Scored.Subscribe([&paid](int amount, FeedbackType) { paid.push_back(amount); });
    for (int hit = 0; hit < 8; ++hit) {
        Carpet::Spot(hit).Shake();
        ASSERT_TRUE(game->RunUntil([] { return Carpet::Beater().HitEnable; }, 2.0));
    }
    EXPECT_TRUE(paid.empty());
    game->StepSeconds(0.55);  // 0.25 s wait, then the 0.25 s flight home
    EXPECT_EQ(paid, std::vector<int>{200});
    Carpet::Beater()._animEvent->OnAnimEventNonParam();
    game->StepSeconds(0.6);
    EXPECT_EQ(paid, std::vector<int>{200});
    EXPECT_FALSE(Carpet::Manager().IsFinished());
    game->StepSeconds(0.5);
    EXPECT_TRUE(Carpet::Manager().IsFinished());
    ASSERT_TRUE(game->RunUntilLevelEndPopupShows());
    EXPECT_EQ(GameDataManager::Score(), 200);
}

// The tilt: from rest the carpet swings to -10 degrees in 0.4 s and settles back over 4 s; a strike
// while it is tilted restarts from there; past -20 degrees (an overshoot) there is no time to tilt:
// it is set to -10 at once instead of tweening for no or negative time.
TEST(CarpetFlow, TheTiltTakesItsTimeFromTheAngleAndNeverANegativeOne) {
    SeededGame game(MiniGameTypes::CarpetGame, Ea());
    game->Step(2);
    auto& shake = Carpet::Shake();
    engine::Transform& parent = *shake._rotationParent;
    const auto x = [&] { return engine::Mathf::DeltaAngle(0.0f, parent.LocalEulerAngles().x); };
    shake.Rotate();
    EXPECT_NEAR(shake.DeltaAngle(), 20.0f, 1e-3f);
    EXPECT_NEAR(shake.Time(), 0.4f, 1e-5f);
    game->StepSeconds(0.41);
    EXPECT_NEAR(x(), -10.0f, 0.2f);
    shake.Rotate();  // restarts from -10
    EXPECT_NEAR(shake.Time(), 0.2f, 0.01f);
    game->StepSeconds(5.0);
    EXPECT_NEAR(x(), 0.0f, 1e-3f);

    engine::log::LogCapture log;
    parent.SetLocalEulerAngles({-25.0f, 0.0f, 0.0f});
    shake.Rotate();
    EXPECT_LT(shake.DeltaAngle(), 0.0f);
    EXPECT_EQ(shake.Time(), 0.0f);
    EXPECT_NEAR(x(), -10.0f, 1e-3f);
    game->StepSeconds(4.2);
    EXPECT_NEAR(x(), 0.0f, 1e-3f);
    EXPECT_FALSE(log.Contains(engine::log::Level::Warning, "negative"));
}

// A carpet that asks for no hits needs one: logged, and its single hit finishes it.
TEST(CarpetFlow, ACarpetAskingForNoHitsNeedsOne) {
    SeededGame game(MiniGameTypes::CarpetGame, Ea());
    game->Step(2);
    auto& rug = Carpet::Rug();
    rug._hitCount = 0;
    engine::log::LogCapture log;
    rug.InitializeCarpet(Carpet::Gameplay());
    EXPECT_TRUE(log.Contains(engine::log::Level::Error, "at least one hit"));
    EXPECT_EQ(rug._hitCount, 1);
    Carpet::Spot(0).Shake();
    EXPECT_TRUE(rug.IsGameFinished());
    game->StepSeconds(0.3);
    EXPECT_NEAR(rug.CurrentV(), 1.0f, 1e-5f);
}

}  // namespace
}  // namespace game::test
