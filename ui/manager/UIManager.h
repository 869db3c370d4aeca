#pragma once
// The screen registry and switchboard: the component on the user-interface root. Every screen
// (a BaseUI of one of the four kinds) sits below the root; Initialize() registers each once under
// its kind and type, and from then on this is the only place that opens and closes them. It also
// owns the feedback text, a short toast such as the no-video message.
//
// Initialize(), once at start-up (GameManager calls it):
//   1. every PanelUI below the root, inactive ones included, in hierarchy order, goes into the
//      panel registry under its type; then the PopupUIs, the OverlayUIs, the TransitionUIs;
//   2. every registered screen is initialised: all panels, then popups, overlays, transitions,
//      each in collection order (so an OnInitialize may already use the switchboard);
//   3. ChangePanel(start panel);
//   4. the floating-area keeper of the 3D balloons is initialised.
// Registration neither activates nor deactivates anything: which screens start active is scene
// data (ui/UIRootBuilder.cpp builds them inactive).
//
// Switchboard (the optional onComplete runs synchronously at the end):
// - ChangePanel closes the panel named by ActivePanelType (when there is one), makes `panelType`
//   the active one and opens it. OpenPanel / ClosePanel open or close a registered panel by its
//   object's activity and leave ActivePanelType alone (an unregistered type does nothing).
// - ChangeToPopup closes the active popup (also when it is the same type: it then closes and
//   reopens with the new parameters), makes `popupType` active and opens it with `parameters`.
//   CloseCurrentPopup closes the active popup, if any, and clears ActivePopupType; onComplete runs
//   in either case.
// - OpenOverlay / CloseOverlay go by the list of open overlays (in opening order): an overlay
//   already open is not reopened, one not open is not closed; onComplete runs in either case.
//   IsOverlayOpen answers from that list only (an overlay opened by its own Open is not in it).
// - ShowTransition opens the transition of that type unless it is still running (a running one is
//   left undisturbed). A negative value draws one of the default transitions at random; with no
//   default transitions the random pick logs "PickRandom() --> There is no item in the list!" and
//   nothing shows.
// - ShowFeedBackText writes the message into the feedback label and fires the trigger "Show" on
//   its animator (a root without them logs a warning).
// - GetPanelUI<T> / GetOverlayUI<T>: the registered screen as T, empty when it is not a T.
//
// Design choices:
// - A type that ChangePanel, ChangeToPopup, OpenOverlay or ShowTransition expects to be
//   registered but is not (a scene or caller error) is logged as an error and the call does
//   nothing, onComplete included. (OpenPanel and ClosePanel stay lenient: an unregistered type is
//   silently skipped and onComplete runs; CloseOverlay of an overlay that is not open completes.)
//   A second screen of one kind with a type already registered is logged and skipped at
//   registration: the first one stays registered and the start-up goes on.
// - ActivePanelType, ActivePopupType and the open-overlay list are static, reset with the engine
//   world, and also reset by Initialize: the screens of a freshly built root are all closed, so a
//   second main scene in one world does not inherit "open" overlays it would then never open.
// - Every hook and onComplete runs inside the calling operation; a hook may call the switchboard.
//
// Editor-set fields (scene builder code, through the setters): the root canvas, the feedback
// label and its animator, the floating-area keeper, the start panel and the default transitions.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldStatic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "ui/manager/OverlayTypes.h"
#include "ui/manager/OverlayUI.h"
#include "ui/manager/PanelTypes.h"
#include "ui/manager/PanelUI.h"
#include "ui/manager/PopupTypes.h"
#include "ui/manager/PopupUI.h"
#include "ui/manager/TransitionParticleTypes.h"
#include "ui/manager/TransitionUI.h"

namespace game {

class Floating3DItemOverlayUIsHandler;

class UIManager final : public engine::Component {
public:
    using Action = std::function<void()>;

    // The one message every rewarded button shows when no video is loaded.
    static constexpr std::string_view NoVideoMessage = "No video right now. Try again soon!";

    // Static state (one per engine world; Initialize clears it too).
    static std::optional<PanelTypes> ActivePanelType() { return _activePanelType.Get(); }
    static std::optional<PopupTypes> ActivePopupType() { return _activePopupType.Get(); }
    // A copy of the open-overlay list, in opening order.
    static std::vector<OverlayTypes> ActiveOverlayTypes() { return _activeOverlayTypes.Get(); }

    void Initialize();

    void ChangePanel(PanelTypes panelType, const Action& onComplete = {});
    void OpenPanel(PanelTypes panelType, const Action& onComplete = {});
    void ClosePanel(PanelTypes panelType, const Action& onComplete = {});
    void ChangeToPopup(PopupTypes popupType, const std::any& parameters = {}, const Action& onComplete = {});
    void CloseCurrentPopup(const Action& onComplete = {});
    void OpenOverlay(OverlayTypes overlayType, const Action& onComplete = {});
    void CloseOverlay(OverlayTypes overlayType, const Action& onComplete = {});
    bool IsOverlayOpen(OverlayTypes overlayType) const;
    void ShowTransition(TransitionParticleTypes transitionType);
    void ShowFeedBackText(std::string message);

    template <class T>
    engine::Ref<T> GetPanelUI(PanelTypes panelType) const {
        auto it = _panels.find(panelType);
        return it == _panels.end() ? engine::Ref<T>() : it->second.template As<T>();
    }
    template <class T>
    engine::Ref<T> GetOverlayUI(OverlayTypes overlayType) const {
        auto it = _overlays.find(overlayType);
        return it == _overlays.end() ? engine::Ref<T>() : it->second.template As<T>();
    }

    engine::Canvas* Canvas() const { return _canvas.Get(); }
    const std::map<TransitionParticleTypes, engine::Ref<TransitionUI>>& Transitions() const {
        return _transitions;
    }

    // Editor-set fields.
    void SetCanvas(engine::Ref<engine::Canvas> canvas) { _canvas = std::move(canvas); }
    void SetFeedbackText(engine::Ref<engine::Text> text) { _feedbackText = std::move(text); }
    void SetFeedbackAnimator(engine::Ref<engine::Animator> animator) {
        _feedbackAnimator = std::move(animator);
    }
    void SetFloating3DItemOverlayUIsHandler(engine::Ref<Floating3DItemOverlayUIsHandler> handler);
    void SetStartPanel(PanelTypes panel) { _startPanel = panel; }
    void SetDefaultTransitions(std::vector<TransitionParticleTypes> transitions) {
        _defaultTransitions = std::move(transitions);
    }

private:
    static inline engine::StaticValue<std::optional<PanelTypes>> _activePanelType{std::nullopt};
    static inline engine::StaticValue<std::optional<PopupTypes>> _activePopupType{std::nullopt};
    static inline engine::StaticValue<std::vector<OverlayTypes>> _activeOverlayTypes{
        std::vector<OverlayTypes>{}};

    PanelUI* FindPanel(PanelTypes type, const char* operation) const;
    PopupUI* FindPopup(PopupTypes type, const char* operation) const;
    OverlayUI* FindOverlay(OverlayTypes type, const char* operation) const;

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Text> _feedbackText;
    engine::Ref<engine::Animator> _feedbackAnimator;
    engine::Ref<Floating3DItemOverlayUIsHandler> _floating3DItemOverlayUIsHandler;
    PanelTypes _startPanel = PanelTypes::GamePanel;
    std::vector<TransitionParticleTypes> _defaultTransitions;

    std::map<PanelTypes, engine::Ref<PanelUI>> _panels;
    std::map<PopupTypes, engine::Ref<PopupUI>> _popups;
    std::map<OverlayTypes, engine::Ref<OverlayUI>> _overlays;
    std::map<TransitionParticleTypes, engine::Ref<TransitionUI>> _transitions;
};

}  // namespace game
