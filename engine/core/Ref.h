#pragma once
// `Ref<T>`: a handle to an engine object that reads as empty once the object is destroyed.
// Holding a Ref never keeps the object alive and never dangles. Dereferencing an empty Ref
// throws `MissingReferenceError` (a logic error in the caller, reported rather than undefined).

#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

class MissingReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : _life(target.Life()), _ptr(&target) {}
    Ref(T* target) : _life(target ? target->Life() : nullptr), _ptr(target) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : _life(other._life), _ptr(other._ptr) {}

    // The target, or nullptr once it was destroyed.
    T* Get() const { return (_life && _life->target) ? _ptr : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    void Reset() {
        _life.reset();
        _ptr = nullptr;
    }

    // Handles compare by target identity; two empty handles are equal.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get());
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* p) const { return Get() == p; }

    // A handle to the same target viewed as another type, empty when the cast fails.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

private:
    template <class U>
    friend class Ref;

    T& Checked() const {
        T* p = Get();
        if (!p) throw MissingReferenceError("dereferenced an empty or destroyed Ref");
        return *p;
    }

    std::shared_ptr<Liveness> _life;
    T* _ptr = nullptr;
};

}  // namespace engine
