#pragma once

#include <functional>
#include <map>
#include <string>

#include "lumenstage/scene/objects/component.h"

namespace lumenstage {

enum class PermissionType { Camera, Location, Microphone };

/// Gets the platform's text for the permission, and whether it has been granted.
using PermissionCallback = std::function<void(const std::string& permission, bool granted)>;

class AndroidPermissionManager : public Component {
public:
    /// Empty for a type that is not known.
    static std::string GetAndroidPermissionString(PermissionType permissionType);
    static bool IsPermissionGranted(Scene& scene, PermissionType permissionType);
    /// Opens the app's details page. A failure is only logged.
    static void OpenPermissionSettings(Scene& scene);

    /// Calls back at once if the permission is granted already, and else once the user has
    /// answered.
    void ActivePermissionCheck(PermissionType permissionType,
                               PermissionCallback permissionCallback);

    void PermissionCallbacks_PermissionGranted(const std::string& permissionName);
    void PermissionCallbacks_PermissionDenied(const std::string& permissionName);
    void PermissionCallbacks_PermissionDeniedAndDontAskAgain(const std::string& permissionName);

private:
    void answer(const std::string& permissionName, bool granted);

    std::map<std::string, PermissionCallback> permissionRequests_;
};

class iOSPermissionManager : public Component {
public:
    /// Location has no authorisation of its own: it is logged as an error and taken for the camera.
    static std::string GetIOSAuthMode(Scene& scene, PermissionType permissionType);
    static bool IsPermissionGranted(Scene& scene, PermissionType permissionType);
    /// The host offers no settings page on iOS.
    static void OpenPermissionSettings(Scene& /*scene*/) {}

    void ActivePermissionCheck(PermissionType permissionType,
                               PermissionCallback permissionCallback);

private:
    Task ask(PermissionType permissionType, PermissionCallback permissionCallback);
};

}  // namespace lumenstage
