#pragma once

#include <optional>
#include <string>

namespace lumenstage {

class HostLink;

/// The Java side of the host app. Every failure is thrown as std::runtime_error.
class JavaApp {
public:
    /// None if the host has given no Java VM.
    static std::optional<JavaApp> of(const HostLink& host);

    /// Both make a new instance of the class first.
    void callStatic(const std::string& className, const std::string& method) const;
    void call(const std::string& className, const std::string& method,
              const std::string& argument) const;

    /// Starts Android's details page of the app from its activity.
    void openSettingsPage() const;

private:
    JavaApp(void* vm, void* activity) : vm_(vm), activity_(activity) {}

    void* vm_;
    void* activity_;
};

}  // namespace lumenstage
