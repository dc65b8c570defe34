#pragma once

#include <functional>
#include <memory>
#include <type_traits>

/// Runs `drop` when the scene ends, after its components are gone, latest first.
void dropWithScene(std::function<void()> drop);

/// Base of a service that is made on first use and dropped with the scene. An abstract service names its real
/// implementation in `static std::shared_ptr<T> create()`. Main thread only.
template <class T>
class Shared {
public:
    static T& instance()
    {
        if (!slot()) {
            if constexpr (std::is_abstract_v<T>)
                provide(T::create());
            else
                provide(std::make_shared<T>());
        }
        return *slot();
    }

    /// Null unless something has used the service already.
    static T* existingInstance() { return slot().get(); }

    /// Supplies the instance for this scene: how tests put in a fake.
    static void provide(std::shared_ptr<T> service)
    {
        dropWithScene([] { slot().reset(); });
        slot() = std::move(service);
    }

private:
    static std::shared_ptr<T>& slot()
    {
        static std::shared_ptr<T> service;
        return service;
    }
};
