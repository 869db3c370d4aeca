#pragma once
// The base of every screen of the game: a component below the UI root that UIManager registers
// once and then opens and closes. It fixes the order in which a screen's hooks run:
//
//   Open(p):  IsOpen = true; OnBeforeOpen(p) (object still inactive); the object is activated
//             (its animator starts over); OnAfterOpen(p); Opened is raised.
//   Close():  IsOpen = false; OnBeforeClose() (object still visible); the object is deactivated;
//             OnAfterClose(); Closed is raised.
//
// Open on an open screen and Close on a closed one do nothing, so repeated calls are harmless;
// IsOpen is set before the hooks, so a hook that reopens or recloses its own screen returns at
// once. A screen that closes itself (a transition, an animation event) calls Close, never
// SetActive(false). Initialize() runs OnInitialize() once; UIManager calls it for every screen
// after it has registered them all, so OnInitialize may already use the switchboard.
//
// The open parameter is a std::any: most screens take none, the level-end popup takes the level
// completion object (see LevelEndPopupUI.h).

#include <any>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class BaseUI : public engine::Component {
public:
    // Raised at the very end of Open and of Close.
    engine::Event<> Opened;
    engine::Event<> Closed;

    bool IsOpen() const { return _isOpen; }
    bool IsInitialized() const { return _isInitialized; }

    void Initialize();
    void Open(const std::any& parameters = {});
    void Close();

protected:
    BaseUI() = default;

    virtual void OnInitialize() {}
    virtual void OnBeforeOpen(const std::any& parameters) = 0;
    virtual void OnAfterOpen(const std::any& parameters) = 0;
    virtual void OnBeforeClose() = 0;
    virtual void OnAfterClose() = 0;

private:
    bool _isOpen = false;
    bool _isInitialized = false;
};

}  // namespace game
