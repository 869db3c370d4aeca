// The developer overlays: the frame-rate labels and their style, the one-time quality drop eight
// seconds of game time after start, the level name label, and the slow-motion toggle.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/config/LevelIDs.h"
#include "core/config/MiniGameTypes.h"
#include "core/dev/FPSDisplay.h"
#include "core/dev/GameNameGuiDisplay.h"
#include "core/dev/SlowmoToggler.h"
#include "core/level/SessionData.h"
#include "engine/core/GameObject.h"
#include "engine/render/QualitySettings.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

class FrameRateOverlay : public ::testing::Test {
protected:
    // Quality starts at 2, so a drop to 0 is visible in the tests. The members are initialised
    // before this body runs, so the world already exists when the overlay's object is created.
    FrameRateOverlay() {
        engine::QualitySettings::SetQualityLevel(2);
        display = &engine::GameObject::Create("FPSDisplay").AddComponent<FPSDisplay>();
    }

    // Turns a frame rate into a fixed step: 20 fps for 7.9 s is 158 frames of 0.05 s. Runs add up,
    // since the world keeps its clock between calls.
    void RunAt(double fps, double seconds) { world.StepSeconds(seconds, 1.0 / fps); }
    std::string Line(int index) const { return display->Overlay().LabelLine(index); }

    engine::test::TestWorld world;
    FPSDisplay* display = nullptr;
};

TEST_F(FrameRateOverlay, SteadySixtyShowsItsLabelsAndKeepsTheQuality) {
    // Nine seconds run past the eight-second check, so the level still at 2 below means that 60
    // fps passed it.
    RunAt(60, 9);
    EXPECT_EQ(Line(0), "16.7 ms (60 fps)");
    EXPECT_EQ(Line(1), "RESOLUTION : 540 x 960 @ 60Hz");
    EXPECT_EQ(Line(2), " Avg Ratio : 0");
    EXPECT_EQ(Line(3), " BUILD : 1.0.0  T1_32_2");
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);

    // Style: red, upper left, font 960 / 50 = 19, one line high and screen wide, on lines 5 to 8.
    const engine::Text& label = *display->Overlay().Label(3);
    EXPECT_EQ(label.color(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(label.alignment(), engine::TextAnchor::UpperLeft);
    EXPECT_EQ(label.FontSize(), 19);
    EXPECT_EQ(label.text(), " \n \n \n \n \n \n \n BUILD : 1.0.0  T1_32_2");
    const engine::RectTransform& rect = *label.gameObject().GetComponent<engine::RectTransform>();
    EXPECT_EQ(rect.SizeDelta(), engine::Vector2(540, 19));
    EXPECT_EQ(rect.AnchorMin(), engine::Vector2(0, 1));
    EXPECT_EQ(label.canvas()->SortingOrder(), DebugTextOverlay::kSortingOrder);
}

TEST_F(FrameRateOverlay, SlowDeviceDropsTheQualityOnceAtEightSeconds) {
    // The run stops at 7.9 s, just short of the check, and 0.2 s more crosses 8 s. Together the
    // two expectations pin the drop to that moment.
    RunAt(20, 7.9);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
    RunAt(20, 0.2);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(Line(0), "50.0 ms (20 fps)");

    // The level is raised by hand and the frame rate made worse; a second check within these 10 s
    // would lower it to 0 again.
    engine::QualitySettings::SetQualityLevel(2);
    RunAt(10, 10);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2) << "the check is not repeated";
}

TEST_F(FrameRateOverlay, APausedGameDelaysTheCheck) {
    world.Step();  // started
    // At time scale zero the frames still run but add no game time, so 10 s of slow frames do not
    // reach the eight-second mark. After resuming, 8.1 s of game time do.
    engine::Time::SetTimeScale(0.0f);
    RunAt(20, 10);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
    engine::Time::SetTimeScale(1.0f);
    RunAt(20, 8.1);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
}

TEST_F(FrameRateOverlay, DisablingHidesTheLabels) {
    RunAt(60, 0.1);
    // The reference is taken once, so the three checks follow one canvas object through hiding and
    // showing again.
    const engine::GameObject& canvas = display->Overlay().Label(0)->canvas()->gameObject();
    EXPECT_TRUE(canvas.ActiveSelf());
    display->SetEnabled(false);
    EXPECT_FALSE(canvas.ActiveSelf());
    display->SetEnabled(true);
    EXPECT_TRUE(canvas.ActiveSelf());
}

TEST(LevelNameOverlay, NamesTheSessionsMiniGameAndLevel) {
    const LevelIDs ea = *TryParseLevelID("Ea");
    // Two of the callbacks show in the expected label: the first gives the level Ea and the sixth
    // the game type TyreCleaning.
    LevelSessionData session([=] { return ea; }, [] { return 4; }, [] { return 0; }, [] { return 0; },
                             [] { return 0; }, [] { return MiniGameTypes::TyreCleaning; }, [] { return 0; },
                             [] { return 0; }, [] { return 0; }, [] { return false; }, [] { return false; },
                             [] { return false; }, [] { return std::string(); }, [] { return false; },
                             [] { return std::string("E"); }, [] { return 0; });
    EXPECT_EQ(GameNameGuiDisplay::LabelText(session), "GAME :  TyreCleaning  Ea");

    engine::test::TestWorld world;
    auto& display = engine::GameObject::Create("GameName").AddComponent<GameNameGuiDisplay>();
    world.Step();
    EXPECT_EQ(display.Overlay().LabelText(0), " \n \n \n \n") << "no session: an empty label on line 5";
}

TEST(SlowMotion, TogglesBetweenAQuarterAndNormalSpeed) {
    engine::test::TestWorld world;
    auto& toggler = engine::GameObject::Create("Slowmo").AddComponent<SlowmoToggler>();
    toggler.Slowmo(true);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.25f);
    toggler.Slowmo(false);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

}  // namespace
}  // namespace game
