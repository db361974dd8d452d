#pragma once

#include <memory>
#include <utility>

namespace toolkit {

/// Base of every class that has coroutines as members. Such an object is made with `make`, and each
/// of its running coroutines keeps it alive. A constructor cannot start one: nobody owns the object
/// yet.
class SharedObject : public std::enable_shared_from_this<SharedObject> {
public:
    SharedObject() = default;
    SharedObject(const SharedObject&) = delete;
    SharedObject& operator=(const SharedObject&) = delete;
    virtual ~SharedObject() = default;
};

template <typename T, typename... Arguments>
std::shared_ptr<T> make(Arguments&&... arguments) {
    return std::make_shared<T>(std::forward<Arguments>(arguments)...);
}

/// A share in the ownership of `object`.
template <typename T>
std::shared_ptr<T> share(T* object) {
    return {object->shared_from_this(), object};
}

}  // namespace toolkit
