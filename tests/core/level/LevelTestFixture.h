#pragma once
// A level manager with the player data, driven by a stand-in for the mini-game host: on
// LevelDataLoaded the stand-in makes a small mini-game current and raises the host's start and
// front-offer events, as the host does when no offer opens; Finish() and TakeDown() play the
// host's finish (the mini-game marks itself finished, the half second passes, the host destroys
// it and raises MiniGameFinished). Interstitial requests are counted through a fake ad layer.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/config/GameConfig.h"
#include "core/config/LevelData.h"
#include "core/data/GameDataManager.h"
#include "core/level/LevelManager.h"
#include "core/minigame/MiniGameManager.h"
#include "core/minigame/MiniGameSystemManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/ads/IAdManager.h"
#include "services/ads/QV_AdUtility.h"
#include "services/root/Qarvel.h"
#include "tests/support/TestWorld.h"

namespace game::test {

class FakeMiniGame final : public MiniGameManager {
public:
    engine::Ref<engine::Camera> MiniGameCamera() const override { return {}; }
    bool IsMultitouchOn() const override { return false; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return {}; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return ownRestart; }

    bool ownRestart = false;

protected:
    void OnJustBeforeMiniGameActivated(int) override {}
    void OnJustAfterMiniGameActivated() override {}
    void OnJustBeforeMiniGameDeActivated() override {}
    void OnJustAfterMiniGameDeActivated() override {}
};

class CountingAdLayer final : public Vantora::Qarvel::IAdManager {
public:
    void RequestInterstitialAd(const std::string&) override {}
    void ShowInterstitialAd(const std::string&) override { ++interstitials; }
    bool IsInterstitialReady(const std::string&) override { return false; }
    void RequestRewardedVideo(const std::string&) override {}
    void ShowRewardedVideo(const std::string&, const std::string&) override {}
    bool HasRewardedVideo(const std::string&) override { return false; }

    int interstitials = 0;
};

inline LevelData Record(LevelIDs id, MiniGameTypes kind, int variant = 0) {
    LevelData data;
    data._levelName = std::string(ToString(id));
    data._levelID = id;
    data._miniGameType = kind;
    data._miniGameLevelIndex = variant;
    return data;
}

class LevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::Open(world.DataDir());
        Vantora::Qarvel::Qarvel::MoPubAdManagerConfig.Mutable().InterstitialAdUnits = {
            {"interstitial", "unit"}};
        Vantora::Qarvel::QV_AdUtility::SetAdManager(ads);
    }

    // The player data, initialised (as GameManager does before the level manager).
    void StartPlayerData() {
        auto& go = engine::GameObject::Create("GameDataManager");
        go.AddComponent<GameDataManager>().Initialize();
    }

    // A level manager over `pool`, with the host stand-in; Initialize() loads the saved level.
    LevelManager& StartLevels(std::vector<LevelData> pool) {
        StartPlayerData();
        HostLoads();
        auto& go = engine::GameObject::Create("LevelManager");
        LevelManager& levels = go.AddComponent<LevelManager>();
        levels.SetLevels(std::move(pool));
        levels.Initialize();
        return levels;
    }

    // The host stand-in: a new mini-game at every load, started with no offer.
    void HostLoads() {
        LevelManager::LevelDataLoaded.Subscribe(_host, [this] {
            TakeDownNow();
            auto& go = engine::GameObject::Create("MiniGame");
            FakeMiniGame& miniGame = go.AddComponent<FakeMiniGame>();
            miniGame.ownRestart = nextOwnRestart;
            MiniGameSystemManager::CurrentMiniGameManager = engine::Ref<MiniGameManager>(miniGame);
            const MiniGameTypes kind = LevelManager::Session()->MiniGameType();
            MiniGameSystemManager::MiniGameStarted.Raise(kind);
            MiniGameSystemManager::FrontMicroGameFinished.Raise(kind);
        });
        LevelManager::LevelRestarted.Subscribe(_host, [this] {
            auto current = MiniGameSystemManager::CurrentMiniGameManager;
            if (current && !current->HasOwnRestartSystem()) TakeDownNow();
        });
    }

    // The running mini-game finishes: it is marked finished and waits for the take-down.
    void Finish() { MiniGameSystemManager::CurrentMiniGameManager->FinishMiniGame(true, std::nullopt); }

    // The host's take-down of a finished mini-game, then MiniGameFinished with `result`.
    void TakeDown(const std::any& result) {
        auto current = MiniGameSystemManager::CurrentMiniGameManager;
        const MiniGameTypes kind = current->GameType();
        MiniGameSystemManager::EndMicroGameFinished.Raise(kind);
        TakeDownNow();
        MiniGameSystemManager::MiniGameFinished.Raise(kind, result);
    }
    void FinishLevel() {
        Finish();
        TakeDown(std::any(std::vector<std::any>{true, false}));
    }

    void TakeDownNow() {
        if (auto* current = MiniGameSystemManager::CurrentMiniGameManager.Get())
            engine::Object::DestroyImmediate(current->gameObject());
        MiniGameSystemManager::CurrentMiniGameManager.Reset();
    }

    // Counts raises of an event without arguments.
    template <class E>
    std::shared_ptr<int> Count(E& event) {
        auto count = std::make_shared<int>(0);
        event.Subscribe(_host, [count](auto&&...) { ++*count; });
        return count;
    }

    static const LevelManager::SessionData& Session() { return *LevelManager::Session(); }

    engine::test::TestWorld world;
    std::shared_ptr<CountingAdLayer> ads = std::make_shared<CountingAdLayer>();
    bool nextOwnRestart = false;

private:
    engine::GameObject& _host = engine::GameObject::Create("HostStandIn");
};

}  // namespace game::test
