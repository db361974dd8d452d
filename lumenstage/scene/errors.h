#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace lumenstage {

/// Ends the current dispatch. The scene logs it where it called into the component, which keeps
/// working for later calls; in a task it ends that task.
class SceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An object, component or asset that an operation needs is not set, or has been destroyed.
class MissingObjectError : public SceneError {
public:
    MissingObjectError() : SceneError("Missing object: a reference is empty or destroyed") {}
    explicit MissingObjectError(const std::string& what) : SceneError("Missing object: " + what) {}
};

class OutOfRangeError : public SceneError {
public:
    OutOfRangeError(long long index, std::size_t count)
        : SceneError("Index " + std::to_string(index) + " is out of range for a list of " +
                     std::to_string(count)) {}
};

/// A bundle is malformed. The text names the place.
class BundleError : public SceneError {
public:
    using SceneError::SceneError;
};

/// `list[index]` for an index that an author chose.
template <class List>
decltype(auto) at(List& list, long long index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        throw OutOfRangeError(index, list.size());
    }
    return list[static_cast<std::size_t>(index)];
}

/// `*pointer` for a pointer or an asset that may be missing.
template <class Pointer>
auto& required(const Pointer& pointer, const char* what) {
    if (!pointer) {
        throw MissingObjectError(what);
    }
    return *pointer;
}

}  // namespace lumenstage
