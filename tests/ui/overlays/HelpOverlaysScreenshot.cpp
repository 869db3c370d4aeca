// Draws the help overlays in a window and writes one PNG per overlay, to look at them: the
// description as a level starts, the tutorial hand mid-drag and the rate-us prompt, each over
// the heads-up panel on a plain scene background. Run on a virtual display:
//
//   tests/engine/backend/gl/run-under-xvfb.sh build/<dir>/tests/ui/ui_help_overlays_shots OUT_DIR

#include <filesystem>
#include <iostream>
#include <string>

#include "core/config/GameConfig.h"
#include "core/config/LevelData.h"
#include "core/data/GameDataManager.h"
#include "core/level/LevelManager.h"
#include "engine/backend/gl/Window.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/TestWorld.h"
#include "ui/UIRootBuilder.h"
#include "ui/overlays/AndroidRateUsBuilder.h"
#include "ui/overlays/MiniGameDescriptionOverlayBuilder.h"
#include "ui/overlays/TutorialHandOverlayBuilder.h"
#include "ui/rateus/RateUsManager.h"
#include "ui/tutorial/TutorialManager.h"

namespace {

using namespace game;

// Builds a whole game world for one overlay, triggers that overlay, runs frames until it is well
// on screen and saves the picture. World and window are locals, so each call sets up its own.
// Returns false, with the reason on stderr, if the window cannot be opened or the picture cannot
// be written.
bool Shot(const std::filesystem::path& out, const std::string& which) {
    engine::test::TestWorld world;
    std::string error;
    auto window = engine::gl::Window::Open({}, error);
    if (!window) {
        std::cerr << "no window: " << error << "\n";
        return false;
    }
    engine::PlayerPrefs::Open(world.DataDir());
    // The order names the same two ids that the LevelData entries below carry, so the two lists
    // have to change together.
    GameConfig::SetLevelOrder({LevelIDs::Aa, LevelIDs::Ab});
    GameConfig::SetTutorialHandGames({"A"});
    GameConfig::SetShowRateUsAfterLevel(1);
    // The result is dropped: the call is made for its side effect, before any UI is built.
    engine::EventSystem::Current();

    engine::GameObject& cameraObject = engine::GameObject::Create("SceneCamera");
    cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera.SetBackgroundColor(engine::Color(0.55f, 0.78f, 0.86f, 1.0f));

    auto& managers = engine::GameObject::Create("Managers");
    managers.AddComponent<GameDataManager>().Initialize();
    UIManager& ui = BuildUIRoot();
    // The root may come with an overlay of this name. It goes at once, not at the end of a frame,
    // so that the one built next has no twin when Initialize runs.
    if (engine::Transform* plain = ui.transform().Find("DescriptionOverlay"))
        engine::Object::DestroyImmediate(plain->gameObject());
    BuildMiniGameDescriptionOverlay(ui.transform());
    BuildTutorialHandOverlay(ui.transform());
    BuildAndroidRateUsOverlay(ui.transform());
    // Runs after the three overlays are attached, so that they are already under the root at this
    // point.
    ui.Initialize();
    auto& tutorial = managers.AddComponent<TutorialManager>();
    tutorial.SetUIManager(engine::Ref<UIManager>(ui));
    tutorial.Initialize();
    auto& levels = managers.AddComponent<LevelManager>();
    LevelData a, b;
    a._levelID = LevelIDs::Aa;
    b._levelID = LevelIDs::Ab;
    levels.SetLevels({a, b});
    levels.Initialize();
    auto& rateUs = managers.AddComponent<RateUsManager>();
    rateUs.SetUIManager(engine::Ref<UIManager>(ui));
    rateUs.Initialize();

    double seconds = 0.6;
    if (which == "description") {
        // Any name other than "description" and "hand" ends in the last branch, the rate-us
        // prompt.
        LevelManager::LevelSessionStarted.Raise();
    } else if (which == "hand") {
        TutorialManager::ShowHand(HandMovementData(engine::Ref<engine::Camera>(camera), HandActionTypes::Drag,
                                                   {-2.0f, -2.0f, 0.0f}, {2.0f, 1.0f, 0.0f},
                                                   LoopTypes::Normal, 1.0f));
        // The hand gets a longer run than the 0.6 s of the others, so that the picture catches it
        // on its way.
        seconds = 1.5;
    } else {
        // The payload is a list whose first entry is the success flag. With the prompt configured
        // from level 1, this first completion is enough to open it.
        LevelManager::LevelSessionCompleted.Raise(std::any(std::vector<std::any>{true, false}));
    }
    // The cast drops a partial frame, so the run lasts at most the chosen time.
    const int frames = static_cast<int>(seconds / engine::test::TestWorld::kFrame);
    for (int i = 0; i < frames; ++i) {
        world.GetEngine().Frame(engine::test::TestWorld::kFrame);
        window->Present();
    }
    const auto file = out / ("help-" + which + ".png");
    if (!window->SaveScreenshot(file, error)) {
        std::cerr << "screenshot: " << error << "\n";
        return false;
    }
    std::cout << "wrote " << file.string() << "\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Without an argument the pictures go to the current directory.
    const std::filesystem::path out = argc > 1 ? argv[1] : ".";
    bool ok = true;
    // Shot stands left of the && on purpose: the other way round, one failure would short-circuit
    // and skip the remaining pictures.
    for (const char* which : {"description", "hand", "rateus"}) ok = Shot(out, which) && ok;
    return ok ? 0 : 1;
}
