/*
 * Enters the core's component types into a registry, each under the name by which scenes and
 * bundles refer to it. runtimeRegistry() calls this once, after the scene's own types and the
 * toolbox have been added, and a component missing from this list cannot be created by name.
 */
#include "lumenstage/core/register.h"

#include "lumenstage/core/analytics/analytics_bridge.h"
#include "lumenstage/core/analytics/analytics_logger.h"
#include "lumenstage/core/ar/planes.h"
#include "lumenstage/core/ar/session.h"
#include "lumenstage/core/host/editions.h"
#include "lumenstage/core/host/inert_components.h"
#include "lumenstage/core/host/leave_experience.h"
#include "lumenstage/core/host/native_os_bridge.h"
#include "lumenstage/core/manifest/masterlist.h"
#include "lumenstage/core/manipulation/model_mover.h"
#include "lumenstage/core/manipulation/radar.h"
#include "lumenstage/core/permissions/nc_permissions_manager.h"
#include "lumenstage/core/placement/ar_setup.h"
#include "lumenstage/core/placement/stage_helpers.h"
#include "lumenstage/core/startup/core_setup.h"
#include "lumenstage/scene/types/registry.h"

namespace lumenstage {

// To add a component, include its header and append one entry. The names are part of the data
// format: a class can be renamed in C++, but its string has to stay, or bundles that use it no
// longer find the type. A derived class needs its own entry, as NCEditorCameraControl has beside
// EditorARControl. The managers for Android and iOS are both entered on either platform, so the
// same scene data can name both.
void registerCore(Registry& registry) {
    registry.add<AnalyticsBridge>("AnalyticsBridge")
        .add<LogMetricAction>("LogMetricAction")
        .add<AnalyticsLogger>("AnalyticsLogger")
        .add<AnalyticsTimer>("AnalyticsTimer")
        .add<PlaneDetection>("PlaneDetection")
        .add<PlaneRaycaster>("PlaneRaycaster")
        .add<ArSession>("ArSession")
        .add<CameraBackground>("CameraBackground")
        .add<TrackedCamera>("TrackedCamera")
        .add<BundleIDChecker>("BundleIDChecker")
        .add<VersionDisplay>("VersionDisplay")
        .add<AllowPushNotesDialog>("AllowPushNotesDialog")
        .add<BundleDownloader>("BundleDownloader")
        .add<CameraParenter>("CameraParenter")
        .add<NotificationController>("NotificationController")
        .add<LeaveExperienceScreen>("LeaveExperienceScreen")
        .add<ReturnToPLRGButton>("ReturnToPLRGButton")
        .add<nativeOSBridgeScript>("nativeOSBridgeScript")
        .add<Masterlist>("Masterlist")
        .add<ModelMover>("ModelMover")
        .add<AnchorSetter>("AnchorSetter")
        .add<FloatingModelMover>("FloatingModelMover")
        .add<RadarArrow>("RadarArrow")
        .add<RadarSetter>("RadarSetter")
        .add<NCPermissionsManager>("NCPermissionsManager")
        .add<AndroidPermissionManager>("AndroidPermissionManager")
        .add<iOSPermissionManager>("iOSPermissionManager")
        .add<ARSetup>("ARSetup")
        .add<Placeholder>("Placeholder")
        .add<EventCameraFix>("EventCameraFix")
        .add<EditorARControl>("EditorARControl")
        .add<NCEditorCameraControl>("NCEditorCameraControl")
        .add<CoreSetup>("CoreSetup");
}

}  // namespace lumenstage
