/*
 * Assembles the canvas, the UIManager and the screens in one pass and hands back the manager. The
 * manager gets its canvas, start panel and default transition first, then the floating keeper, and
 * last the toast's text and animator. Screens are added as children of one root, so the order of
 * the calls is also the drawing order: a later one covers an earlier one.
 */
#include "ui/UIRootBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/manager/FeedbackToastBuilder.h"
#include "ui/overlays/AndroidRateUsBuilder.h"
#include "ui/overlays/Floating3DItemOverlayUIsHandler.h"
#include "ui/overlays/Floating3DRewardedKeyBubbleOverlayUI.h"
#include "ui/overlays/Floating3DRewardedMoneyBubbleOverlayUI.h"
#include "ui/overlays/KeySlotsRect3DOverlayUI.h"
#include "ui/overlays/MiniGameDescriptionOverlayBuilder.h"
#include "ui/overlays/TutorialHandOverlayBuilder.h"
#include "ui/panels/GamePanelBuilder.h"
#include "ui/popups/LevelCompletePopupBuilder.h"
#include "ui/popups/LevelEndPopupBuilder.h"
#include "ui/popups/RewardedOptionPopupBuilder.h"
#include "ui/style/UIStyle.h"
#include "ui/style/UIWidgets.h"
#include "ui/transitions/HeavenParticlesBuilder.h"

namespace game {

namespace {

template <class Overlay>
Overlay& AddOverlay(const std::string& name, engine::Transform& parent, OverlayTypes type) {
    // The object is switched off before the component is added, which matches BaseUI's initial
    // closed state; Open() then really activates it.
    engine::GameObject& go = ui_widgets::Fill(name, parent).gameObject();
    go.SetActive(false);
    auto& overlay = go.AddComponent<Overlay>();
    // The key must be set for each overlay: OverlayUI starts out with the primary money type, so a
    // forgotten call would claim that balloon's key.
    overlay.SetOverlayType(type);
    return overlay;
}

}  // namespace

UIManager& BuildUIRoot(engine::Transform* parent) {
    // The batch lives until the function returns, so it has to be declared before the first object
    // is created.
    engine::World::WakeBatch batch;
    engine::GameObject& root = engine::GameObject::Create("UIRoot", parent);
    root.SetLayer(kUILayer);
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    auto& scaler = root.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(ui_style::kReferenceResolution);
    // On a 1080 x 1920 screen both sides are twice the reference, so one canvas unit covers two
    // pixels.
    scaler.SetMatchWidthOrHeight(0.5f);
    auto& manager = root.AddComponent<UIManager>();
    manager.SetCanvas(engine::Ref<engine::Canvas>(canvas));
    manager.SetStartPanel(PanelTypes::GamePanel);
    manager.SetDefaultTransitions({TransitionParticleTypes::HeavenParticles});
    engine::Transform& rootTransform = root.transform();

    engine::GameObject& floating = ui_widgets::Fill("Floating3DOverlays", rootTransform).gameObject();
    auto& keeper = floating.AddComponent<Floating3DItemOverlayUIsHandler>();
    // The keeper's own object is the parent of the balloons, so they share one layer behind the
    // screens built below.
    keeper.SetOverlaysParent(engine::Ref<engine::Transform>(floating.transform()));
    manager.SetFloating3DItemOverlayUIsHandler(engine::Ref<Floating3DItemOverlayUIsHandler>(keeper));
    AddOverlay<Floating3DRewardedMoneyBubbleOverlayUI>("PrimaryMoneyBubbleOverlay", floating.transform(),
                                                       OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI);
    // Both money balloons use the same class; only the overlay type tells them apart.
    AddOverlay<Floating3DRewardedMoneyBubbleOverlayUI>(
        "SecondaryMoneyBubbleOverlay", floating.transform(),
        OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI);
    AddOverlay<Floating3DRewardedKeyBubbleOverlayUI>("KeyBubbleOverlay", floating.transform(),
                                                     OverlayTypes::Floating3DRewardedKeyOverlayUI);

    BuildGamePanel(rootTransform);
    AddOverlay<KeySlotsRect3DOverlayUI>("KeySlotsOverlay", rootTransform,
                                        OverlayTypes::KeySlotsRect3DOverlayUI);
    BuildMiniGameDescriptionOverlay(rootTransform);
    BuildTutorialHandOverlay(rootTransform);
    BuildLevelEndPopup(rootTransform);
    BuildLevelCompletePopup(rootTransform);
    BuildRewardedOptionPopup(rootTransform);
    BuildAndroidRateUsOverlay(rootTransform);
    BuildHeavenParticles(rootTransform);

    // Built last so that the toast lies above popups and the transition.
    FeedbackToast toast = BuildFeedbackToast(rootTransform);
    manager.SetFeedbackText(toast.text);
    manager.SetFeedbackAnimator(toast.animator);
    return manager;
}

}  // namespace game
