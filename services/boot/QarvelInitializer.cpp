/*
 * Funnels each way out of the boot scene, a missing root, a refused start or an ended fetch, into
 * LoadMainScene, which acts once.
 */
#include "services/boot/QarvelInitializer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "services/root/Qarvel.h"
#include "services/root/QarvelLogger.h"

namespace QarvelModule::Scripts {

void QarvelInitializer::Awake() {
    engine::World::Current().DontDestroyOnLoad(gameObject());
    engine::Ref<Vantora::Qarvel::Qarvel> root = Vantora::Qarvel::Qarvel::Instance();
    if (!root) {
        Vantora::Qarvel::QarvelLogger::LogError(
            "QarvelInitializer: there is no services root; the main scene loads now");
        LoadMainScene();
        return;
    }
    // False means there is no fetch to wait for. If the fetch ends inside this call,
    // OnFetchingCompleted has already requested the scene.
    if (!root->InitializeRemoteConfig()) LoadMainScene();
}

void QarvelInitializer::OnFetchingCompleted(bool) {
    LoadMainScene();
}

void QarvelInitializer::LoadMainScene() {
    if (_mainSceneRequested) return;
    _mainSceneRequested = true;
    engine::World::Current().LoadScene(_mainSceneName);
}

}  // namespace QarvelModule::Scripts
