#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace toolkit {

/// A registry from a type to the way of getting an object of that type. Registering a type twice
/// before `allowReassignment`, or asking for one that is not registered, throws `Error`.
class ServiceLocator {
public:
    template <typename T>
    using Maker = std::function<std::shared_ptr<T>()>;

    /// Every lookup gives `object`. Name `T` in the call: it is the type that lookups ask for.
    template <typename T>
    void registerSingleton(std::type_identity_t<std::shared_ptr<T>> object) {
        add(typeid(T), {.object = std::move(object)});
    }

    /// The first lookup makes the object, and later ones give the same.
    template <typename T>
    void registerLazySingleton(Maker<T> maker) {
        add(typeid(T), {.maker = std::move(maker), .keepsObject = true});
    }

    /// Every lookup makes a new object.
    template <typename T>
    void registerFactory(Maker<T> maker) {
        add(typeid(T), {.maker = std::move(maker)});
    }

    template <typename T>
    bool isRegistered() const {
        return registrations_.contains(typeid(T));
    }

    template <typename T>
    std::shared_ptr<T> get() {
        return std::static_pointer_cast<T>(find(typeid(T)));
    }

    void allowReassignment() { reassignmentAllowed_ = true; }

    /// Forgets every registration and refuses reassignment again.
    void reset();

private:
    struct Registration {
        std::shared_ptr<void> object;
        Maker<void> maker;
        bool keepsObject = false;
    };

    void add(std::type_index type, Registration registration);
    std::shared_ptr<void> find(std::type_index type);

    std::unordered_map<std::type_index, Registration> registrations_;
    bool reassignmentAllowed_ = false;
};

}  // namespace toolkit
