/*
 * Both kinds of request go through `beginRequest`, which puts a fresh task in `task_` or refuses
 * while the last one is pending. A passive request fills in the result on the spot. An active one
 * hands a callback to the platform's component, and `onResult` later completes the task. The
 * component is chosen at run time, with every system other than iOS taking the Android way. Active
 * requests need `start` to have run, since it adds both components.
 */
#include "lumenstage/core/permissions/nc_permissions_manager.h"

#include "lumenstage/core/analytics/analytics_logger.h"
#include "lumenstage/scene/platform/application.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {

void NCPermissionsManager::describe(ComponentType<NCPermissionsManager>& type) {
    type.operation("OpenPermissionSettings", &NCPermissionsManager::OpenPermissionSettings);
}

std::string NCPermissionsManager::GetComments() const {
    return "Obtains camera permission passively (never prompting) or actively (prompting when it "
           "is not yet granted). Every request returns a wait object and works asynchronously. "
           "Simultaneous requests are not supported.";
}

void NCPermissionsManager::start() {
    iOSPermissions_ = object().add<iOSPermissionManager>();
    androidPermissions_ = object().add<AndroidPermissionManager>();
}

std::shared_ptr<PermissionTask> NCPermissionsManager::RequestPassivePermissions(
    PermissionType permission) {
    if (beginRequest()) {
        scene().log().info("passive");
        const bool granted =
            isIos() ? iOSPermissionManager::IsPermissionGranted(scene(), permission)
                    : AndroidPermissionManager::IsPermissionGranted(scene(), permission);
        // A check can't tell a user who refused earlier from one who was never asked, so both
        // become `FirstTimeUser`.
        task_->Result = granted ? PermissionResult::Authorized : PermissionResult::FirstTimeUser;
    }
    return task_;
}

std::shared_ptr<PermissionTask> NCPermissionsManager::RequestActivePermissions(
    PermissionType permission) {
    scene().log().info("active");
    if (!beginRequest()) {
        return task_;
    }
    // If the permission is already granted, this runs before `ActivePermissionCheck` returns. The
    // task must therefore exist beforehand, and the caller then receives a finished one.
    const auto callback = [self = Handle(*this)](const std::string& name, bool granted) {
        self->onResult(name, granted);
    };
    if (isIos()) {
        iOSPermissions_->ActivePermissionCheck(permission, callback);
    } else {
        androidPermissions_->ActivePermissionCheck(permission, callback);
    }
    return task_;
}

void NCPermissionsManager::OpenPermissionSettings() {
    if (isIos()) {
        iOSPermissionManager::OpenPermissionSettings(scene());
    } else {
        AndroidPermissionManager::OpenPermissionSettings(scene());
    }
}

bool NCPermissionsManager::beginRequest() {
    if (task_ && task_->keepWaiting()) {
        scene().log().error("Simultaneous Requests!");
        return false;
    }
    // Replaces the pointer instead of resetting the old task, so whoever still holds that one
    // keeps its result.
    task_ = std::make_shared<PermissionTask>();
    return true;
}

// The name is the one the platform's component passes: "android.permission.CAMERA" on Android but
// "Camera" on iOS. Analytics receives it in that form, also for a permission that had been granted
// before.
void NCPermissionsManager::onResult(const std::string& permission, bool granted) {
    if (AnalyticsLogger* analytics = AnalyticsLogger::Instance(scene())) {
        analytics->LogAnalytic("Permission Grant",
                               {{"Permission Type", permission}, {"Permission Result", granted}});
    }
    if (!task_) {
        scene().log().info("Callback to null task.");
        return;
    }
    // Ends the wait, as `keepWaiting` is now false.
    task_->Result = granted ? PermissionResult::Authorized : PermissionResult::Denied;
}

bool NCPermissionsManager::isIos() const {
    return platform().application.facts().system == OperatingSystem::Ios;
}

}  // namespace lumenstage
