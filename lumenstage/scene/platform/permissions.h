#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lumenstage {

enum class PermissionAnswer { Granted, Denied, DeniedForGood };

/// Every permission that the runtime may ask for, by the names of both platforms.
inline constexpr std::array<std::string_view, 5> kPermissionsAskedFor{
    "android.permission.CAMERA", "android.permission.ACCESS_FINE_LOCATION",
    "android.permission.RECORD_AUDIO", "Camera", "Microphone"};

/// The device's permissions, by the platform's own names: "android.permission.CAMERA" and the like
/// on Android, "Camera" and "Microphone" on iOS.
class Permissions {
public:
    virtual ~Permissions() = default;

    virtual bool isGranted(const std::string& permission) const = 0;
    /// Prompts the user. `onAnswer` runs at most once, between frames and never inside this call,
    /// so it must not hold a plain pointer to a component.
    virtual void request(const std::string& permission,
                         std::function<void(PermissionAnswer)> onAnswer) = 0;

    virtual std::vector<std::string> cameraNames() const = 0;
    /// Starts Android's details page of the app. Throws std::runtime_error if that fails.
    virtual void openSettingsPage() = 0;
};

}  // namespace lumenstage
