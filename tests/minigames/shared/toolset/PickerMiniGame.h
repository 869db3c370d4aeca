/*
 * Gives the picker's tests a mini-game that does little besides hosting the picker, so they can
 * drive it through the ordinary level flow. UsePickerMiniGame registers MakePrefab for a kind.
 * When the template is built, MakePrefab creates the pieces, hands them to the picker as its
 * variants, builds the strip for that picker and stores references to the parts in the manager.
 * The activation hooks then pass control to the picker, and the accessors give tests the live
 * objects. DoNotChangeTools is read during the build, so it has to be set before that.
 */
#pragma once
// A small mini-game that owns a tool picker, for the picker's tests in the whole game: three empty
// tool pieces ("Tool0", "Tool1", "Tool2"), a camera, a canvas with its input surface and the
// strip, and the picker wired as the mini-games wire it (Initialize and CheckItemsStatus before
// activation, OnMiniGameDeActivated before deactivation). Register it for a kind in the
// GameTestWorld's set-up: UsePickerMiniGame<MiniGameTypes::TyreCleaning>().

#include <string>

#include "core/minigame/MiniGameCatalog.h"
#include "core/minigame/MiniGameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/Prefab.h"
#include "engine/core/WorldStatic.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "minigames/shared/scene/MiniGameCanvas.h"
#include "minigames/shared/scene/StageKit.h"
#include "minigames/shared/toolset/ToolSetHandler.h"
#include "minigames/shared/toolset/ToolSetStrip.h"

namespace game::test {

class PickerMiniGame final : public MiniGameManager {
public:
    static constexpr int kPrice = 100;
    // Read when the template is built; reset with the world.
    static inline engine::StaticValue<bool> DoNotChangeTools{false};

    engine::Ref<engine::Camera> MiniGameCamera() const override { return _camera; }
    bool IsMultitouchOn() const override { return false; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return _canvas; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    ToolSetHandler& Picker() const { return *_picker; }
    ToolSetUi& Strip() const { return *_strip; }
    // Finds the piece by the name MakePrefab gave it, so index has to be 0, 1 or 2.
    engine::GameObject& Piece(int index) const {
        return transform().Find("Tool" + std::to_string(index))->gameObject();
    }
    // Goes up by one each time the picker raises OnObjectChanged, which lets a test tell a single
    // swap from a repeated one.
    int objectChanges = 0;

    template <MiniGameTypes Kind>
    static engine::Prefab MakePrefab() {
        return engine::Prefab("PickerMiniGame", [](engine::GameObject& rootObject) {
            engine::ObjectBuilder root(rootObject);
            auto& manager = rootObject.AddComponent<PickerMiniGame>();
            manager.SetGameType(Kind);
            manager._camera = engine::Ref(&stage::AddCamera(
                root, "Camera", {.position = {0.0f, 1.0f, -4.0f}, .euler = {0.0f, 0.0f, 0.0f}}));
            auto& picker = rootObject.AddComponent<ToolSetHandler>();
            std::vector<RewardedObject> variants(3);
            const engine::Color colors[3] = {{0.2f, 0.6f, 1.0f}, {1.0f, 0.8f, 0.2f}, {1.0f, 0.3f, 0.4f}};
            for (int i = 0; i < 3; ++i) {
                engine::GameObject& piece =
                    engine::GameObject::Create("Tool" + std::to_string(i), &rootObject.transform());
                // Variant i pairs an icon in its own colour with a list of the transforms it
                // shows, here the single piece "Tool" + i.
                variants[i] = {MakeRoundToolIcon(colors[i]), {engine::Ref(&piece.transform())}};
            }
            // The picker gets its variants, price and switch before BuildToolSetStrip receives it;
            // keep that order, so that the strip is built for a picker that is fully set up.
            picker.SetRewardedObjects(std::move(variants));
            picker.SetCoinObjectPrice(kPrice);
            picker.SetDoNotChangeTools(DoNotChangeTools);
            engine::Canvas& canvas = stage::AddCanvas(root, "Canvas");
            stage::AddInputSurface(canvas, "InputSurface");
            manager._canvas = engine::Ref(&canvas);
            manager._strip = engine::Ref(&BuildToolSetStrip(canvas, picker));
            manager._picker = engine::Ref(&picker);
            picker.OnObjectChanged.Subscribe(manager, [&manager] { ++manager.objectChanges; });
            // The root is left inactive, so the game switches it on itself, after the hook below
            // has prepared the picker.
            rootObject.SetActive(false);
        });
    }

protected:
    void OnJustBeforeMiniGameActivated(int) override {
        // Initialize comes first because it ties the picker to this mini-game; the status check
        // then works on a picker that knows its owner.
        _picker->Initialize(*this);
        _picker->CheckItemsStatus();
    }
    void OnJustAfterMiniGameActivated() override {}
    void OnJustBeforeMiniGameDeActivated() override { _picker->OnMiniGameDeActivated(); }
    void OnJustAfterMiniGameDeActivated() override {}

private:
    // These references are filled by MakePrefab, so the accessors are valid only on an object
    // built there.
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<ToolSetHandler> _picker;
    engine::Ref<ToolSetUi> _strip;
};

template <MiniGameTypes Kind>
void UsePickerMiniGame() {
    // Each kind gets its own instance of MakePrefab, which sets that kind on the manager, so one
    // class can stand in for several kinds in the same world.
    MiniGameCatalog::Register(Kind, &PickerMiniGame::MakePrefab<Kind>);
}

}  // namespace game::test
