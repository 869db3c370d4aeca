#pragma once
// ScriptOrder<order>: declares the execution order of the component class that derives from it,
// the way a class attribute does: lower orders wake (and run every hook) first, 0 is the
// default, and components of one order run in creation order (engine/core/Component.h).
//
//     class EarlyBird final : public ScriptOrder<-100> { ... };           // a Component
//     class EarlyPanel final : public ScriptOrder<-100, PanelUI> { ... };  // any Component base
//
// It is the base between the class and its component base and declares the engine's per-class
// constant `ExecutionOrder` (and `order`, its value) there, so it costs nothing at run time. (A
// side base would not do: the name would be ambiguous with Component::ExecutionOrder().) The
// services root stands on the engine alone and declares the same constant itself
// (`ExecutionOrder = -1000`), which makes it wake before every component of the game.

#include <type_traits>

#include "engine/core/Component.h"

namespace game {

template <int Order, class Base = engine::Component>
class ScriptOrder : public Base {
    static_assert(std::is_base_of_v<engine::Component, Base>, "ScriptOrder is for component classes");

public:
    static constexpr int ExecutionOrder = Order;
    static constexpr int order = Order;

protected:
    ScriptOrder() = default;
};

}  // namespace game
