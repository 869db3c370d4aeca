#pragma once
// Static state that lives for one engine world. The game keeps static events, static
// configuration values and singleton handles as class statics; wrapping them in these types
// resets them when a world is torn down, so every test and every run starts clean.
//
//   static inline engine::StaticEvent<int> ScoreChanged;   // cleared with the world
//   static inline engine::StaticValue<int> InterstitialGap{30};  // back to 30 with the world
//
// Singleton handles need nothing of this: a `Ref<T>` reads empty once its target is destroyed.

#include <utility>

#include "engine/core/Event.h"

namespace engine {

// Base of every static reset at world teardown. Registration is an intrusive list, so static
// initialisation order does not matter and nothing allocates.
class WorldStatic {
public:
    WorldStatic(const WorldStatic&) = delete;
    WorldStatic& operator=(const WorldStatic&) = delete;

    // Resets every registered static (called by the world's destructor).
    static void ResetAll();

protected:
    WorldStatic();
    virtual ~WorldStatic();
    virtual void ResetForNewWorld() = 0;

private:
    WorldStatic* _next = nullptr;
    WorldStatic* _prev = nullptr;
};

template <class... Args>
class StaticEvent final : public Event<Args...>, private WorldStatic {
private:
    void ResetForNewWorld() override { this->Clear(); }
};

template <class T>
class StaticValue final : private WorldStatic {
public:
    StaticValue() : StaticValue(T{}) {}
    explicit StaticValue(T initial) : _initial(initial), _value(std::move(initial)) {}

    const T& Get() const { return _value; }
    void Set(T value) { _value = std::move(value); }
    operator const T&() const { return _value; }
    StaticValue& operator=(T value) {
        _value = std::move(value);
        return *this;
    }
    const T* operator->() const { return &_value; }
    T& Mutable() { return _value; }

private:
    void ResetForNewWorld() override { _value = _initial; }
    T _initial;
    T _value;
};

}  // namespace engine
