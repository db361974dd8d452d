/*
 * Two components translate a `PermissionType` into the system's own name, check it, and ask the
 * user if it isn't granted. Both call the callback at once, within `ActivePermissionCheck`, when
 * there is nothing to ask. Otherwise the Android one keeps the callback in `permissionRequests_`
 * under the permission's name until the answer arrives, while the iOS one holds it in a coroutine
 * that waits for the answer.
 */
#include "lumenstage/core/permissions/platform_permissions.h"

#include <array>
#include <optional>

#include "lumenstage/scene/platform/permissions.h"
#include "lumenstage/scene/scene.h"

namespace lumenstage {
namespace {

std::string nameOf(PermissionType type) {
    // Indexed by the enumerator's value, so the order must follow `PermissionType`, and a new
    // enumerator needs its name at the same place.
    constexpr std::array kNames{"Camera", "Location", "Microphone"};
    return at(kNames, static_cast<int>(type));
}

}  // namespace

// The result is both what the system is asked for and the key of the pending callback, so the two
// must stay the same string.
std::string AndroidPermissionManager::GetAndroidPermissionString(PermissionType permissionType) {
    switch (permissionType) {
        case PermissionType::Camera:
            return "android.permission.CAMERA";
        case PermissionType::Location:
            return "android.permission.ACCESS_FINE_LOCATION";
        case PermissionType::Microphone:
            return "android.permission.RECORD_AUDIO";
    }
    // Reached only with a value outside the enumerators.
    return "";
}

bool AndroidPermissionManager::IsPermissionGranted(Scene& scene, PermissionType permissionType) {
    return scene.platform().permissions.isGranted(GetAndroidPermissionString(permissionType));
}

void AndroidPermissionManager::OpenPermissionSettings(Scene& scene) {
    // A failure to open the page is logged and goes no further, so the caller carries on.
    try {
        scene.platform().permissions.openSettingsPage();
    } catch (const std::exception& error) {
        scene.log().error(error.what());
    }
}

void AndroidPermissionManager::ActivePermissionCheck(PermissionType permissionType,
                                                     PermissionCallback permissionCallback) {
    const std::string permission = GetAndroidPermissionString(permissionType);
    if (IsPermissionGranted(scene(), permissionType)) {
        permissionCallback(permission, true);
        return;
    }
    // Stored before the request goes out, so that it is found however soon the answer comes.
    // Asking again for the same permission before then would replace the callback;
    // `NCPermissionsManager` prevents this by allowing one request at a time.
    permissionRequests_[permission] = std::move(permissionCallback);
    platform().permissions.request(
        permission, [self = Handle(*this), permission](PermissionAnswer given) {
            // The answer may come after the component is gone, and is then dropped.
            if (!self) {
                return;
            }
            switch (given) {
                case PermissionAnswer::Granted:
                    return self->PermissionCallbacks_PermissionGranted(permission);
                case PermissionAnswer::Denied:
                    return self->PermissionCallbacks_PermissionDenied(permission);
                case PermissionAnswer::DeniedForGood:
                    return self->PermissionCallbacks_PermissionDeniedAndDontAskAgain(permission);
            }
        });
}

void AndroidPermissionManager::PermissionCallbacks_PermissionGranted(
    const std::string& permissionName) {
    answer(permissionName, true);
}

void AndroidPermissionManager::PermissionCallbacks_PermissionDenied(
    const std::string& permissionName) {
    answer(permissionName, false);
}

// The finer distinction ends here: the callback receives false for either kind of refusal.
void AndroidPermissionManager::PermissionCallbacks_PermissionDeniedAndDontAskAgain(
    const std::string& permissionName) {
    answer(permissionName, false);
}

void AndroidPermissionManager::answer(const std::string& permissionName, bool granted) {
    // The entry is taken out before the callback runs, so a new request made inside the callback
    // keeps its own entry. A second answer for the same name finds nothing and has no effect.
    if (const auto pending = permissionRequests_.extract(permissionName)) {
        scene().guard(*this, [&] { pending.mapped()(permissionName, granted); });
    }
}

std::string iOSPermissionManager::GetIOSAuthMode(Scene& scene, PermissionType permissionType) {
    if (permissionType != PermissionType::Location) {
        return nameOf(permissionType);
    }
    scene.log().error("IOS Auth Mode not mapped: " + nameOf(permissionType));
    return nameOf(PermissionType::Camera);
}

bool iOSPermissionManager::IsPermissionGranted(Scene& scene, PermissionType permissionType) {
    return scene.platform().permissions.isGranted(GetIOSAuthMode(scene, permissionType));
}

void iOSPermissionManager::ActivePermissionCheck(PermissionType permissionType,
                                                 PermissionCallback permissionCallback) {
    if (IsPermissionGranted(scene(), permissionType)) {
        permissionCallback(nameOf(permissionType), true);
    } else {
        startTask(ask(permissionType, std::move(permissionCallback)));
    }
}

// Takes its arguments by value, because they must live in the coroutine's frame until the user has
// answered.
Task iOSPermissionManager::ask(PermissionType permissionType,
                               PermissionCallback permissionCallback) {
    Log& log = scene().log();
    log.info("iOS asking for permission for " + nameOf(permissionType));
    // The camera names are only logged; nothing below depends on them.
    for (const std::string& camera : platform().permissions.cameraNames()) {
        log.info("Name: " + camera);
    }
    // Shared, because the answer may come after this task has been stopped.
    const auto answer = std::make_shared<std::optional<PermissionAnswer>>();
    platform().permissions.request(GetIOSAuthMode(scene(), permissionType),
                                   [answer](PermissionAnswer given) { *answer = given; });
    // The system's callback just fills the slot, and this task notices it on a later check. The
    // permission callback therefore runs from the task and not from within the system's call.
    co_await waitUntil([&] { return answer->has_value(); });

    log.info(std::string("Permission returned: ") +
             (*answer == PermissionAnswer::Granted ? "True" : "False"));
    // Asks the system again instead of passing on the answer, so the result agrees with what a
    // passive check would say at this moment. The answer itself only goes to the log.
    permissionCallback(nameOf(permissionType), IsPermissionGranted(scene(), permissionType));
}

}  // namespace lumenstage
