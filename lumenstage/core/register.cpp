#include "lumenstage/core/register.h"

#include "lumenstage/core/analytics/analytics_bridge.h"
#include "lumenstage/core/analytics/analytics_logger.h"
#include "lumenstage/core/host/inert_components.h"
#include "lumenstage/core/host/leave_experience.h"
#include "lumenstage/core/host/native_os_bridge.h"
#include "lumenstage/core/manifest/masterlist.h"
#include "lumenstage/core/permissions/nc_permissions_manager.h"
#include "lumenstage/scene/types/registry.h"

namespace lumenstage {

void registerCore(Registry& registry) {
    registry.add<AnalyticsBridge>("AnalyticsBridge")
        .add<LogMetricAction>("LogMetricAction")
        .add<AnalyticsLogger>("AnalyticsLogger")
        .add<AnalyticsTimer>("AnalyticsTimer")
        .add<AllowPushNotesDialog>("AllowPushNotesDialog")
        .add<BundleDownloader>("BundleDownloader")
        .add<CameraParenter>("CameraParenter")
        .add<NotificationController>("NotificationController")
        .add<LeaveExperienceScreen>("LeaveExperienceScreen")
        .add<ReturnToPLRGButton>("ReturnToPLRGButton")
        .add<nativeOSBridgeScript>("nativeOSBridgeScript")
        .add<Masterlist>("Masterlist")
        .add<NCPermissionsManager>("NCPermissionsManager")
        .add<AndroidPermissionManager>("AndroidPermissionManager")
        .add<iOSPermissionManager>("iOSPermissionManager");
}

}  // namespace lumenstage
