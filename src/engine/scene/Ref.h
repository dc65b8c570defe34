#pragma once

#include "engine/scene/Owner.h"

#include <typeinfo>

[[noreturn]] void throwEmptyRef(const std::type_info& type);

/// A weak reference to an `Owner`. It tests false once the target is gone, and using it then throws instead of
/// touching freed memory. A member of this type needs only a forward declaration of `T`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _alive(target ? target->lifetime() : Lifetime()) {}

    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(const Ref<Derived>& other) : Ref(other.get())
    {
    }

    T* get() const { return _alive ? _target : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T& operator*() const { return *operator->(); }

    T* operator->() const
    {
        if (!get())
            throwEmptyRef(typeid(Ref));
        return _target;
    }

    /// Empty unless the target is a `Derived`.
    template <class Derived>
    Ref<Derived> as() const
    {
        return dynamic_cast<Derived*>(get());
    }

    bool operator==(const Ref& other) const { return get() == other.get(); }

private:
    T* _target = nullptr;
    Lifetime _alive;
};
