// A tool, not a test: builds the scratch card in a window, lets it deal, and writes the frame as
// PNG (scratch-card.png, or the path given) to look at it. Run on a virtual display:
//
//   tests/engine/backend/gl/run-under-xvfb.sh build/<dir>/tests/meta/scratch_card_shots [FILE] [SEED]

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

#include "engine/backend/gl/Window.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/events/EventSystem.h"
#include "engine/render/Camera.h"
#include "meta/scratch/ScratchCardBuilder.h"
#include "tests/support/TestWorld.h"

int main(int argc, char** argv) {
    const std::string file = argc > 1 ? argv[1] : "scratch-card.png";
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    engine::test::TestWorld world;
    std::string error;
    auto window = engine::gl::Window::Open({.title = "scratch card"}, error);
    if (!window) {
        std::cerr << "no window: " << error << "\n";
        return 77;
    }
    engine::Random::InitState(seed);
    engine::EventSystem::Current();
    auto& camera = engine::GameObject::Create("Camera").AddComponent<engine::Camera>();
    camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera.SetBackgroundColor(engine::Color(0.55f, 0.80f, 0.93f, 1.0f));
    game::Scratcher_Meta::BuildScratchCard(nullptr);
    for (int i = 0; i < 10; ++i) {
        window->PumpEvents();
        world.GetEngine().Frame(engine::test::TestWorld::kFrame);
        window->Present();
    }
    if (!window->SaveScreenshot(file, error)) {
        std::cerr << file << ": " << error << "\n";
        return 1;
    }
    std::cout << "wrote " << file << "\n";
    return 0;
}
