#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/deform/NoiseWarper.h"
#include "engine/deform/WaveWarper.h"
#include "tests/minigames/carpetgame/CarpetGame.h"

namespace game::test {
namespace {

using carpetgame::DustRow;

SeededStart Ea() {
    return {.order = {LevelIDs::Ea, LevelIDs::Na}};
}

// The wave starts from the struck row (Top 0, Mid 1.5, Bottom 3), swells and rests at zero
// afterwards whatever the row; the noise burst rests at zero too.
TEST(CarpetWarp, TheWaveStartsAtTheRowAndEverythingRestsAfterTheShake) {
    SeededGame game(MiniGameTypes::CarpetGame, Ea());
    auto& wave = *Carpet::Rug().gameObject().GetComponent<carpetgame::WaveBehaviour>();
    auto& noise = *Carpet::Rug().gameObject().GetComponent<carpetgame::NoiseBehaviour>();
    engine::WaveWarper& warp = *wave._wave;
    engine::NoiseWarper& bumps = *noise._noise;
    struct Case {
        DustRow row;
        float offset;
    };
    for (const Case c : {Case{DustRow::Top, 0.0f}, Case{DustRow::Mid, 1.5f}, Case{DustRow::Bottom, 3.0f}}) {
        wave.Play(c.row);
        noise.Play();
        EXPECT_EQ(warp.StartOffset(), c.offset);
        game->StepSeconds(0.25);
        EXPECT_GT(warp.WaveLength(), 0.0f);
        EXPECT_GT(warp.Speed(), 0.0f);
        EXPECT_GT(bumps.MagnitudeScalar(), 0.0f);
        game->StepSeconds(1.0);
        EXPECT_EQ(warp.WaveLength(), 0.0f);
        EXPECT_EQ(warp.Speed(), 0.0f);
        EXPECT_EQ(warp.StartOffset(), 0.0f);
        EXPECT_EQ(bumps.MagnitudeScalar(), 0.0f);
        EXPECT_EQ(bumps.FrequencyScalar(), 0.0f);
        EXPECT_EQ(bumps.OffsetSpeedScalar(), 0.0f);
    }
}

// A new hit during a wave restarts it at once from the new row: the cancelled shake does not reset
// the warp first, and only the new one's end brings it to rest. A row that is none of the three
// throws an out-of-range error naming "pos", after the running shake was cancelled.
TEST(CarpetWarp, ARestartTakesOverAtOnceAndABadRowThrowsAfterTheCancel) {
    SeededGame game(MiniGameTypes::CarpetGame, Ea());
    auto& wave = *Carpet::Rug().gameObject().GetComponent<carpetgame::WaveBehaviour>();
    engine::WaveWarper& warp = *wave._wave;
    wave.Play(DustRow::Top);
    game->StepSeconds(0.6);
    wave.Play(DustRow::Bottom);
    EXPECT_EQ(warp.StartOffset(), 3.0f);
    game->StepSeconds(0.5);  // past the first shake's end
    EXPECT_EQ(warp.StartOffset(), 3.0f);
    EXPECT_GT(warp.Speed(), 0.0f);

    try {
        wave.Play(static_cast<DustRow>(7));
        FAIL() << "a bad row must throw";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "pos");
    }
    const float length = warp.WaveLength();
    game->StepSeconds(1.0);
    EXPECT_EQ(warp.WaveLength(), length);  // nothing drives it any more
    EXPECT_EQ(warp.StartOffset(), 3.0f);
}

}  // namespace
}  // namespace game::test
