/*
 * Gives each test world its own temporary directory, named from the process id and a counter, and
 * advances its engine by explicit frames of a chosen length.
 */
#include "tests/support/TestWorld.h"

#include <atomic>
#include <unistd.h>

namespace engine::test {

namespace {
std::filesystem::path MakeTempDir() {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("cg-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}
}  // namespace

TestWorld::TestWorld(Engine::Options options) : _dataDir(MakeTempDir()), _engine(options) {}

TestWorld::~TestWorld() {
    std::error_code ec;
    std::filesystem::remove_all(_dataDir, ec);
}

void TestWorld::Step(int frames, double dt) {
    for (int i = 0; i < frames; ++i) _engine.Frame(dt);
}

void TestWorld::StepSeconds(double seconds, double dt) {
    // The 1e-9 allows for rounding in the summed time: one second at 1/60 s should end after 60
    // frames, not run a 61st.
    const double end = _engine.GetTime().unscaledTime + seconds - 1e-9;
    while (_engine.GetTime().unscaledTime < end) _engine.Frame(dt);
}

}  // namespace engine::test
