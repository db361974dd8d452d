#pragma once

#include <string>

namespace lumenstage {

/// Synchronous calls into the host app's classes, named with dots ("com.example.Bridge"). Each
/// call first makes a new instance with the constructor without arguments, and throws
/// std::runtime_error if the class or the method is missing or either call fails.
class HostClasses {
public:
    virtual ~HostClasses() = default;

    /// Calls a static method without arguments.
    virtual void callStatic(const std::string& className, const std::string& method) = 0;
    /// Calls a method of the new instance with one text.
    virtual void call(const std::string& className, const std::string& method,
                      const std::string& argument) = 0;
};

}  // namespace lumenstage
