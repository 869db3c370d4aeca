// Frame times of each mini-game played headless by its scripted player, from the level's start to
// the level-end popup: the median and the worst frame (targets: under 0.5 ms median, 2 ms worst).
//
// Each case is one whole level in the game test world (the whole game: interface, services with
// their local backends, the main scene), timed frame by frame around Engine::Frame; the player's
// own look at the scene before each frame is not timed. One benchmark iteration plays the level
// once; the counters are in milliseconds. Run: build/default/bench/minigame_bench.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/config/GameConfig.h"
#include "core/config/LevelIDs.h"
#include "core/game/GameManager.h"
#include "engine/log/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/game/GameTestWorld.h"
#include "tests/support/minigames/CarpetGamePlayer.h"
#include "tests/support/minigames/CheesyPuffPlayer.h"
#include "tests/support/minigames/CleanClassroomPlayer.h"
#include "tests/support/minigames/TeddyBearPlayer.h"
#include "tests/support/minigames/BlowCleanPlayer.h"
#include "tests/support/minigames/LitterBoxPlayer.h"
#include "tests/support/minigames/DeepCleaningPlayer.h"
#include "tests/support/minigames/CompressorCleanerPlayer.h"
#include "tests/support/minigames/FanCleaningPlayer.h"
#include "tests/support/minigames/BrushingDishesPlayer.h"
#include "tests/support/minigames/GlassCleaningPlayer.h"
#include "tests/support/minigames/CollectGarbagePlayer.h"
#include "tests/support/minigames/HandheldCleanerPlayer.h"
#include "tests/support/minigames/MallCleaningPlayer.h"
#include "tests/support/minigames/MopUpPlayer.h"
#include "tests/support/minigames/PoolCleaningPlayer.h"
#include "tests/support/minigames/MirethPurlowPlayer.h"
#include "tests/support/minigames/KeyboardCleaningPlayer.h"
#include "tests/support/minigames/TunnelWashingPlayer.h"
#include "tests/support/minigames/VaseCleanPlayer.h"
#include "tests/support/minigames/PhoneCleaningPlayer.h"
#include "tests/support/minigames/ToiletCleaningPlayer.h"
#include "tests/support/minigames/FitInTheDishwasherPlayer.h"
#include "tests/support/minigames/MiniGamePlayer.h"
#include "tests/support/minigames/PumpTheSinkPlayer.h"
#include "tests/support/minigames/RollAndCleanPlayer.h"
#include "tests/support/minigames/RefrigeratorCleaningPlayer.h"
#include "tests/support/minigames/SteerWheelCleanPlayer.h"
#include "tests/support/minigames/StickerPeelAndCleanPlayer.h"
#include "tests/support/minigames/TyreCleaningPlayer.h"
#include "tests/support/minigames/WashingDishesPlayer.h"
#include "tests/support/minigames/WheelOfFortunePlayer.h"
#include "tests/support/minigames/ChestRoomPlayer.h"
#include "meta/keys/RewardedKeysManager.h"
#include "tests/ui/offers/ScriptedAds.h"

namespace {

using game::LevelIDs;
using game::test::GameTestWorld;
using game::test::LevelEndShows;
using game::test::MiniGamePlayer;

// One row of the benchmark table. It holds only values, so the registered lambdas can keep a copy
// after the table itself is gone.
struct Case {
    std::string name;
    std::vector<LevelIDs> order;  // the level played is the last one; the ones before it are played first
    // A factory rather than a player, so each iteration starts with a new player that carries no
    // progress over from the level before.
    std::function<std::unique_ptr<MiniGamePlayer>()> makePlayer;
};

// Wraps the construction of one player type in a std::function, which hides the concrete type and
// lets cases with different players share one vector.
template <class Player>
std::function<std::unique_ptr<MiniGamePlayer>()> Make() {
    return [] { return std::make_unique<Player>(); };
}

// Each level is played second (after a carpet level), where the tool picker shows.
std::vector<Case> Cases() {
    using enum LevelIDs;
    // The name becomes the part of the benchmark's name after "BM_PlayLevel/", so keep it unique
    // for filtering. The carpet levels have Na in front of them instead of Ea, so the two entries
    // of a case always belong to different games.
    return {
        {"HandheldCleaner_Na", {Ea, Na}, Make<game::test::HandheldCleanerPlayer>()},
        {"HandheldCleaner_Nb", {Ea, Nb}, Make<game::test::HandheldCleanerPlayer>()},
        {"HandheldCleaner_Nc", {Ea, Nc}, Make<game::test::HandheldCleanerPlayer>()},
        {"StickerPeelAndClean_Qa", {Ea, Qa}, Make<game::test::StickerPeelAndCleanPlayer>()},
        {"StickerPeelAndClean_Qb", {Ea, Qb}, Make<game::test::StickerPeelAndCleanPlayer>()},
        {"StickerPeelAndClean_Qc", {Ea, Qc}, Make<game::test::StickerPeelAndCleanPlayer>()},
        {"StickerPeelAndClean_Cloth_Sa", {Ea, Sa}, Make<game::test::StickerPeelAndCleanPlayer>()},
        {"StickerPeelAndClean_Cloth_Sb", {Ea, Sb}, Make<game::test::StickerPeelAndCleanPlayer>()},
        {"StickerPeelAndClean_Cloth_Sc", {Ea, Sc}, Make<game::test::StickerPeelAndCleanPlayer>()},
        {"FanCleaning_La", {Ea, La}, Make<game::test::FanCleaningPlayer>()},
        {"PumpTheSink_Ja", {Ea, Ja}, Make<game::test::PumpTheSinkPlayer>()},
        {"TyreCleaning_Ga", {Ea, Ga}, Make<game::test::TyreCleaningPlayer>()},
        {"TyreCleaning_Gb", {Ea, Gb}, Make<game::test::TyreCleaningPlayer>()},
        {"TyreCleaning_Gc", {Ea, Gc}, Make<game::test::TyreCleaningPlayer>()},
        {"RollAndClean_Ca", {Ea, Ca}, Make<game::test::RollAndCleanPlayer>()},
        {"RollAndClean_Cb", {Ea, Cb}, Make<game::test::RollAndCleanPlayer>()},
        {"RollAndClean_Cc", {Ea, Cc}, Make<game::test::RollAndCleanPlayer>()},
        {"CompressorCleaner_Ya", {Ea, Ya}, Make<game::test::CompressorCleanerPlayer>()},
        {"CompressorCleaner_Yb", {Ea, Yb}, Make<game::test::CompressorCleanerPlayer>()},
        {"CompressorCleaner_Yc", {Ea, Yc}, Make<game::test::CompressorCleanerPlayer>()},
        {"RefrigeratorCleaning_ABa", {Ea, ABa}, Make<game::test::RefrigeratorCleaningPlayer>()},
        {"RefrigeratorCleaning_ABb", {Ea, ABb}, Make<game::test::RefrigeratorCleaningPlayer>()},
        {"RefrigeratorCleaning_ABc", {Ea, ABc}, Make<game::test::RefrigeratorCleaningPlayer>()},
        {"SteerWheelClean_Ra", {Ea, Ra}, Make<game::test::SteerWheelCleanPlayer>()},
        {"SteerWheelClean_Rb", {Ea, Rb}, Make<game::test::SteerWheelCleanPlayer>()},
        {"BrushingDishes_Pa", {Ea, Pa}, Make<game::test::BrushingDishesPlayer>()},
        {"BrushingDishes_Pb", {Ea, Pb}, Make<game::test::BrushingDishesPlayer>()},
        {"GlassCleaning_Da", {Ea, Da}, Make<game::test::GlassCleaningPlayer>()},
        {"MopUp_Va", {Ea, Va}, Make<game::test::MopUpPlayer>()},
        {"MallCleaning_ACa", {Ea, ACa}, Make<game::test::MallCleaningPlayer>()},
        {"PoolCleaning_Ia", {Ea, Ia}, Make<game::test::PoolCleaningPlayer>()},
        {"PoolCleaning_Ic", {Ea, Ic}, Make<game::test::PoolCleaningPlayer>()},
        {"WashingDishes_Xa", {Ea, Xa}, Make<game::test::WashingDishesPlayer>()},
        {"WashingDishes_Xb", {Ea, Xb}, Make<game::test::WashingDishesPlayer>()},
        {"MirethPurlow_AFa", {Ea, AFa}, Make<game::test::MirethPurlowPlayer>()},
        {"KeyboardCleaning_Fa", {Ea, Fa}, Make<game::test::KeyboardCleaningPlayer>()},
        {"KeyboardCleaning_Fb", {Ea, Fb}, Make<game::test::KeyboardCleaningPlayer>()},
        {"KeyboardCleaning_Fc", {Ea, Fc}, Make<game::test::KeyboardCleaningPlayer>()},
        {"CarpetGame_Ea", {Na, Ea}, Make<game::test::CarpetGamePlayer>()},
        {"CarpetGame_Eb", {Na, Eb}, Make<game::test::CarpetGamePlayer>()},
        {"CarpetGame_Ec", {Na, Ec}, Make<game::test::CarpetGamePlayer>()},
        {"CheesyPuff_ADa", {Ea, ADa}, Make<game::test::CheesyPuffPlayer>()},
        {"CleanClassroom_Ua", {Ea, Ua}, Make<game::test::CleanClassroomPlayer>()},
        {"CleanClassroom_Ub", {Ea, Ub}, Make<game::test::CleanClassroomPlayer>()},
        {"TunnelWashing_Wa", {Ea, Wa}, Make<game::test::TunnelWashingPlayer>()},
        {"CollectGarbage_Ta", {Ea, Ta}, Make<game::test::CollectGarbagePlayer>()},
        {"CollectGarbage_Tb", {Ea, Tb}, Make<game::test::CollectGarbagePlayer>()},
        {"CollectGarbage_Tc", {Ea, Tc}, Make<game::test::CollectGarbagePlayer>()},
        {"VaseClean_Oa", {Ea, Oa}, Make<game::test::VaseCleanPlayer>()},
        {"VaseClean_Ob", {Ea, Ob}, Make<game::test::VaseCleanPlayer>()},
        {"TeddyBear_Ma", {Ea, Ma}, Make<game::test::TeddyBearPlayer>()},
        {"TeddyBear_Mb", {Ea, Mb}, Make<game::test::TeddyBearPlayer>()},
        {"TeddyBear_Mc", {Ea, Mc}, Make<game::test::TeddyBearPlayer>()},
        {"PhoneCleaning_AEa", {Ea, AEa}, Make<game::test::PhoneCleaningPlayer>()},
        {"PhoneCleaning_AEb", {Ea, AEb}, Make<game::test::PhoneCleaningPlayer>()},
        {"PhoneCleaning_AEc", {Ea, AEc}, Make<game::test::PhoneCleaningPlayer>()},
        {"BlowClean_Ka", {Ea, Ka}, Make<game::test::BlowCleanPlayer>()},
        {"ToiletCleaning_Ba", {Ea, Ba}, Make<game::test::ToiletCleaningPlayer>()},
        {"ToiletCleaning_Bb", {Ea, Bb}, Make<game::test::ToiletCleaningPlayer>()},
        {"FitInTheDishwasher_AAa", {Ea, AAa}, Make<game::test::FitInTheDishwasherPlayer>()},
        {"FitInTheDishwasher_AAb", {Ea, AAb}, Make<game::test::FitInTheDishwasherPlayer>()},
        {"FitInTheDishwasher_AAc", {Ea, AAc}, Make<game::test::FitInTheDishwasherPlayer>()},
        {"LitterBox_Ha", {Ea, Ha}, Make<game::test::LitterBoxPlayer>()},
        {"DeepCleaning_Aa", {Ea, Aa}, Make<game::test::DeepCleaningPlayer>()},
        {"DeepCleaning_Ab", {Ea, Ab}, Make<game::test::DeepCleaningPlayer>()},
        {"DeepCleaning_Ac", {Ea, Ac}, Make<game::test::DeepCleaningPlayer>()},
        {"WheelOfFortune_Za", {Ea, Za}, Make<game::test::WheelOfFortunePlayer>()},
    };
}

// Turns the frame times, in milliseconds, into the counters of the result. It sorts the caller's
// vector in place, so the order in which the frames were played is lost afterwards.
void ReportFrames(benchmark::State& state, std::vector<double>& frames) {
    // Without frames there is no middle or last element to read, so the counters are left out
    // altogether.
    if (frames.empty()) return;
    std::sort(frames.begin(), frames.end());
    // The element at index size / 2 after sorting: with 5 frames that is index 2, the true middle;
    // with 4 frames it is also index 2, the upper of the two middle values, not their mean.
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["worst_ms"] = frames.back();
    state.counters["frames"] = static_cast<double>(frames.size());
}

// The case's level order, started at its last level.
void SeedOrder(const Case& c) {
    game::GameConfig::SetLevelOrder(c.order);
    // The saved index counts from 0. For the order {Ea, Na} the size is 2 and 1 is stored, so play
    // begins at Na with Ea already behind it.
    engine::PlayerPrefs::SetInt("__FISHLEVELSAVEKEY__", static_cast<int>(c.order.size()) - 1);
}

// Plays one case from a new world to its level-end popup and collects the duration of each
// Engine::Frame call. The time that Google Benchmark itself prints covers the whole loop body,
// including building and tearing down the world, so read the frame cost from the counters.
void PlayLevel(benchmark::State& state, const Case& c) {
    // Keeps messages below warning level from adding logging work to the timed frames.
    engine::log::SetLevel(engine::log::Level::Warning);
    std::vector<double> frames;
    for (auto _ : state) {
        // Declared before the world so that it is destroyed after it: the directory has to outlast
        // the game that was given its path.
        game::test::TempDataDirectory dir;
        GameTestWorld game(dir.Path(), [&] { SeedOrder(c); });
        auto player = c.makePlayer();
        // Each iteration starts its list again, so the counters describe the last iteration only,
        // not a mixture of several.
        frames.clear();
        // The cap is 60 * 120 = 7200 frames, two minutes at 60 frames a second, and ends the loop
        // when a player gets stuck. The popup is looked for before each frame, so the frame that
        // brings it up is still timed and is the last one.
        for (int i = 0; i < 60 * 120 && !LevelEndShows(); ++i) {
            // Must come before the frame, since the input set here is what that frame reacts to.
            // It also stays ahead of the start time, which keeps the player's work out of the
            // measurement.
            player->BeforeFrame(game.Input());
            const auto start = std::chrono::steady_clock::now();
            // The game advances by the same fixed step whatever the frame really took, so a slow
            // machine changes the measured times but not the time step the game sees.
            game.GetEngine().Frame(GameTestWorld::kFrame);
            // The end time is read while the argument is being worked out, before push_back runs,
            // so growing the vector is never counted in a frame.
            frames.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        // The loop ends either at the popup or at the cap, and this tells the two apart. Without
        // it a level left unfinished would be reported as if its times were complete.
        if (!LevelEndShows())
            state.SkipWithError("the player did not finish the level in two minutes of game time");
    }
    ReportFrames(state, frames);
}

// The keys' chest room opened over a level: two keys held, the level's key popped at its end
// opens the room, whose frames alone are timed, from its opening to its close. The room's player
// opens three chests, watches the video for three more (the scripted ad layer pays it half a
// second later), opens those, and the room ends by itself.
std::vector<Case> ChestRoomCases() {
    using enum LevelIDs;
    // These cases use the same table type and the same rule as Cases(): the last entry is the
    // level played, and makePlayer plays that level, not the room.
    return {
        {"ChestRoom_CarpetGame_Ea", {Na, Ea}, Make<game::test::CarpetGamePlayer>()},
        {"ChestRoom_HandheldCleaner_Na", {Ea, Na}, Make<game::test::HandheldCleanerPlayer>()},
    };
}

// Two players share one loop. The level's player acts while the room is idle and the room's player
// while it is not; once the room has closed, the level's player takes over again until the
// level-end popup. Only the frames that began with the room active are recorded.
void PlayChestRoom(benchmark::State& state, const Case& c) {
    using Keys = game::RewardedKeysManager;
    engine::log::SetLevel(engine::log::Level::Warning);
    std::vector<double> frames;
    for (auto _ : state) {
        game::test::TempDataDirectory dir;
        GameTestWorld game(dir.Path(), [&] {
            SeedOrder(c);
            // Only the first character of the level's name is kept, so a name such as Na gives N.
            // A case added to this table therefore needs a level whose game is identified by that
            // one character.
            game::GameConfig::SetKeyUsingGames({std::string(game::ToString(c.order.back())).substr(0, 1)});
            engine::PlayerPrefs::SetInt("__REWARDEDKEYKEY__", 2);
            // The prize balloons float over the room and would take the taps meant for it.
            game::GameConfig::SetPrimaryMoneyBubbleGames({});
            game::GameConfig::SetSecondaryMoneyBubbleGames({});
        });
        // Installed after the world and held for the whole iteration, because the loop below both
        // watches its list of shows and delivers the result through it.
        const auto ads = game::test::ScriptedAds::Install();
        auto level = c.makePlayer();
        // Created anew for each iteration, since the check after the loop counts what this player
        // has seen in one visit.
        game::test::ChestRoomPlayer room;
        const auto keys = game::GameManager::RewardedKeysManager();
        frames.clear();
        // Counts the room's frames from the first one that finds a video requested; until then the
        // short-circuit below leaves it at 0.
        int sinceShow = 0;
        bool opened = false;
        // The cap is 60 * 150 = 9000 frames, 30 seconds of play more than PlayLevel allows, as the
        // room's visit comes on top of the level.
        for (int i = 0; i < 60 * 150 && !LevelEndShows(); ++i) {
            // Read before the frame runs and used again after it. The frame in which the room
            // leaves Idle is therefore not recorded, while the one in which it returns to Idle is.
            const bool inRoom = keys->RoomState() != Keys::ChestRoomState::Idle;
            // Stays true once set, so a room that has already closed still counts as opened after
            // the loop.
            opened = opened || inRoom;
            if (inRoom) {
                room.BeforeFrame(game.Input());
                // The count reaches 30 once, so the reward is delivered a single time even though
                // counting goes on. The first room frame that sees the request makes it 1 and the
                // thirtieth pays, half a second at 60 frames a second. It is not reset, so a
                // further video in the same iteration would get no reward.
                if (!ads->shows.empty() && ++sinceShow == 30) ads->Deliver(Vantora::Qarvel::AdResult::REWARD);
            } else {
                level->BeforeFrame(game.Input());
            }
            const auto start = std::chrono::steady_clock::now();
            game.GetEngine().Frame(GameTestWorld::kFrame);
            // The clock is read around the level's frames too, but their times are dropped, which
            // keeps them out of the room's median and worst frame.
            if (inRoom)
                frames.push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                        .count());
        }
        // Six is the three chests opened with keys plus the three paid for by the video. If the
        // reward did not arrive the count would fall short, and the case would fail instead of
        // reporting a shorter visit.
        if (!opened || room.Shown().size() != 6)
            state.SkipWithError("the chest room did not open, or its six chests were not opened");
    }
    ReportFrames(state, frames);
}

// Adds the cases at run time, because their names and number come from the tables. Each runs for
// one iteration: a whole level is long, and the frame counters need just one play.
void RegisterCases() {
    // The table is a temporary that is gone when this loop ends, while the benchmarks run later,
    // so each lambda captures its case by value. A reference would dangle.
    for (const Case& c : Cases())
        benchmark::RegisterBenchmark(("BM_PlayLevel/" + c.name).c_str(),
                                     [c](benchmark::State& s) { PlayLevel(s, c); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    // The same name prefix is used as above, so a filter on BM_PlayLevel selects both kinds and
    // one on ChestRoom_ only these.
    for (const Case& c : ChestRoomCases())
        benchmark::RegisterBenchmark(("BM_PlayLevel/" + c.name).c_str(),
                                     [c](benchmark::State& s) { PlayChestRoom(s, c); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
}

}  // namespace

// Written out in place of BENCHMARK_MAIN because the cases have to be registered before the
// library selects and runs them.
int main(int argc, char** argv) {
    RegisterCases();
    // Initialize takes the flags it knows out of argv, so whatever is left over is a mistyped or
    // unknown argument, and the program stops with 1 before any level is played.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
