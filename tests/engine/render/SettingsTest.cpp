/*
 * Exercises the global settings for screen, quality and rendering: their defaults, how they react
 * to valid and refused values, and how they return to the defaults with a new TestWorld. Because
 * this state is shared by the whole process, the tests end one world in an inner block and open
 * another to see that nothing carries over.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/log/LogCapture.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "tests/support/TestWorld.h"

namespace engine::test {
namespace {

TEST(Screen, DefaultsResolutionTextAndResizeEvent) {
    EXPECT_EQ(Screen::Width(), 540);  // readable before any world or window
    EXPECT_EQ(Screen::CurrentResolutionText(), "540 x 960 @ 60Hz");
    {
        TestWorld tw;
        std::vector<std::pair<int, int>> seen;
        // The subscription must stay alive in `s` for the events to be recorded until the block
        // ends.
        Subscription s = Screen::Resized.Subscribe([&](int w, int h) { seen.emplace_back(w, h); });
        Screen::SetResolution(1080, 1920, true);
        Screen::SetResolution(1080, 1920, true);  // no change, no event
        // Reports a size change from outside: it updates the resolution and raises the event just
        // as SetResolution() does.
        Screen::NotifyResized(720, 1280);
        {
            log::LogCapture capture;
            Screen::SetResolution(0, 100, true);
            EXPECT_TRUE(capture.Contains(log::Level::Error, "not positive"));
        }
        // The repeated size and the refused 0 x 100 left no entry, and the resolution stays at the
        // last accepted one.
        EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1080, 1920}, {720, 1280}}));
        EXPECT_EQ(Screen::CurrentResolution(), (Resolution{720, 1280, 60}));
        EXPECT_EQ(Screen::CurrentResolutionText(), "720 x 1280 @ 60Hz");
    }
    TestWorld next;  // the next world starts clean
    EXPECT_EQ(Screen::Height(), 960);
    EXPECT_EQ(Screen::Resized.Count(), 0u);
}

TEST(QualitySettings, LevelsBringTheirShadowDistance) {
    TestWorld tw;
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(QualitySettings::Names().size(), 6u);
    // A manual distance lasts only until the next level change, which replaces 33 with the 15 of
    // level 0.
    QualitySettings::SetShadowDistance(33);
    EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), 33);
    QualitySettings::SetQualityLevel(0);
    EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), 15);
    log::LogCapture capture;
    // Six names make 0 to 5 the valid levels, so 6 is the first one past the end.
    QualitySettings::SetQualityLevel(6);
    QualitySettings::SetShadowDistance(-1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), 15);
    EXPECT_TRUE(capture.Contains(log::Level::Error, "quality level 6"));
}

TEST(RenderSettings, LightingOverridesFogAndResetWithTheWorld) {
    {
        TestWorld tw;
        Light& sun = GameObject::Create("Sun").AddComponent<Light>();
        auto sky = std::make_shared<Material>(ShaderKind::Skybox, "Sky");
        RenderSettings::SetSkybox(sky);
        RenderSettings::SetSun(sun);
        RenderSettings::SetAmbientMode(AmbientMode::Flat);
        RenderSettings::SetAmbientLight(Color(0.3f, 0.3f, 0.4f));
        DynamicGI::UpdateEnvironment();
        EXPECT_EQ(RenderSettings::Sun().Get(), &sun);
        // The ambient light and the sky colour are the same value here, so setting one is visible
        // through the other.
        EXPECT_EQ(RenderSettings::AmbientSkyColor(), Color(0.3f, 0.3f, 0.4f));
        EXPECT_EQ(DynamicGI::EnvironmentUpdateCount(), 1u);

        EXPECT_FLOAT_EQ(RenderSettings::FogFactor(50), 1.0f);  // fog off
        RenderSettings::SetFog(true);
        RenderSettings::SetFogMode(FogMode::Linear);
        RenderSettings::SetFogStartDistance(10);
        RenderSettings::SetFogEndDistance(30);
        EXPECT_FLOAT_EQ(RenderSettings::FogFactor(5), 1.0f);
        // Linear fog is (end - distance) / (end - start): (30 - 25) / 20 = 0.25. At 5 the formula
        // gives 1.25 and at 40 it gives -0.5, which are clamped to 1 and 0.
        EXPECT_FLOAT_EQ(RenderSettings::FogFactor(25), 0.25f);
        EXPECT_FLOAT_EQ(RenderSettings::FogFactor(40), 0.0f);
        RenderSettings::SetFogMode(FogMode::Exponential);
        RenderSettings::SetFogDensity(0.1f);
        RenderSettings::SetFogDensity(-1);  // skipped
        // exp(-density * distance) with the density still at 0.1: exp(-0.1 * 10).
        EXPECT_NEAR(RenderSettings::FogFactor(10), std::exp(-1.0f), 1e-6f);
        RenderSettings::SetFogMode(FogMode::ExponentialSquared);
        // The product is squared before it is negated: (0.1 * 20)^2 = 4.
        EXPECT_NEAR(RenderSettings::FogFactor(20), std::exp(-4.0f), 1e-6f);

        // The settings refer to the sun without keeping it alive, so the reference turns empty
        // once its object is destroyed.
        Object::DestroyImmediate(sun.gameObject());
        EXPECT_FALSE(RenderSettings::Sun());
    }
    TestWorld next;
    EXPECT_EQ(RenderSettings::Skybox(), nullptr);
    EXPECT_FALSE(RenderSettings::Fog());
    EXPECT_EQ(RenderSettings::ambientMode(), AmbientMode::Skybox);
    EXPECT_EQ(RenderSettings::fogMode(), FogMode::ExponentialSquared);
    EXPECT_EQ(DynamicGI::EnvironmentUpdateCount(), 0u);
}

}  // namespace
}  // namespace engine::test
