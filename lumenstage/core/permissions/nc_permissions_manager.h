#pragma once

#include <memory>
#include <string>

#include "lumenstage/components/base/nc_stage_behaviour.h"
#include "lumenstage/core/permissions/platform_permissions.h"

namespace lumenstage {

enum class PermissionResult {
    AwaitingResult,
    Authorized,
    Denied,
    /// Not granted, and this request has not asked the user.
    FirstTimeUser,
};

/// A wait object, for `co_await waitFor(*task)`.
struct PermissionTask {
    bool keepWaiting() const { return Result == PermissionResult::AwaitingResult; }

    PermissionResult Result = PermissionResult::AwaitingResult;
};

/// Obtains device permissions, one at a time: a request made while another is pending logs an error
/// and is given that one's task.
class NCPermissionsManager : public NCStageBehaviour {
public:
    static void describe(ComponentType<NCPermissionsManager>& type);
    std::string GetComments() const override;

    /// Only checks, so the result is there at once and is never `Denied`.
    std::shared_ptr<PermissionTask> RequestPassivePermissions(PermissionType permission);
    /// Prompts the user if need be, and reports the result to analytics.
    std::shared_ptr<PermissionTask> RequestActivePermissions(PermissionType permission);
    void OpenPermissionSettings();

private:
    void start() override;
    /// False while the last request is pending.
    bool beginRequest();
    void onResult(const std::string& permission, bool granted);
    bool isIos() const;

    std::shared_ptr<PermissionTask> task_;
    Handle<iOSPermissionManager> iOSPermissions_;
    Handle<AndroidPermissionManager> androidPermissions_;
};

}  // namespace lumenstage
