/*
 * Builds the device's services and gathers them in one Platform for the scene. The order of
 * declaration matters, because members are built in that order: host comes first since others are
 * handed it, and services last since it is made from the rest. Members such as application keep a
 * reference to host, so a copy of the struct would still point into the original.
 */
#pragma once

#include "lumenstage/device/canvas/font_typesetter.h"
#include "lumenstage/device/host/host_application.h"
#include "lumenstage/device/host/host_permissions.h"
#include "lumenstage/device/host/host_screen.h"
#include "lumenstage/device/host/host_tracker.h"
#include "lumenstage/device/host/host_volumetrics.h"
#include "lumenstage/device/media/device_playback.h"
#include "lumenstage/device/sensors/device_location.h"
#include "lumenstage/device/sensors/device_motion.h"
#include "lumenstage/device/services/file_storage.h"
#include "lumenstage/device/services/image_decoder.h"
#include "lumenstage/device/services/network_http.h"
#include "lumenstage/device/settings.h"
#include "lumenstage/scene/platform/input.h"
#include "lumenstage/scene/platform/platform.h"

namespace lumenstage {

/// The real services behind a scene's Platform.
struct DevicePlatform {
    // The callbacks are copied into host, so the struct passed in need not outlive the
    // constructor. Its context pointer must, as it goes along with each callback.
    DevicePlatform(const lumenstage_host& callbacks, const Settings& settings)
        : host(callbacks),
          application(host, settings.application),
          permissions(host, settings.cameraNames),
          storage(settings.dataFolder, host) {}

    HostLink host;
    HostApplication application;
    HostPermissions permissions;
    HostScreen screen{host};
    HostTracker tracker{host};
    HostVolumetrics volumetrics{host};
    FileStorage storage;
    NetworkHttp http;
    ImageDecoder pictures;
    FontTypesetter typesetter;
    Input input;
    DeviceLocation location;
    DeviceMotion motion;
    DevicePlayback playback{host};

    // One HostApplication fills three roles: application, hostClasses and analytics. The
    // initialisers have to follow the order of Platform's fields.
    Platform services{
        .log = host,
        .http = http,
        .pictures = pictures,
        .input = input,
        .screen = screen,
        .storage = storage,
        .application = application,
        .hostClasses = application,
        .permissions = permissions,
        .ar = tracker,
        .analytics = application,
        .location = location,
        .motion = motion,
        .playback = playback,
        .volumetrics = volumetrics,
        .typesetter = typesetter,
    };
};

}  // namespace lumenstage
