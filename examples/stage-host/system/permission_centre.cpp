/*
 * Keeps one pending question and the set of granted subjects. request() sets the question,
 * answer() settles it and sends the outcome out through answered; the settings page changes the
 * camera grant alone and emits only changed.
 */
#include "examples/stage-host/system/permission_centre.h"

#include <utility>

#include <lumenstage.h>

namespace stage_host {
namespace {

// Reduces a platform's permission name to what it opens: "android.permission.CAMERA" gives
// "camera". A name that matches neither test counts as the microphone.
QString subjectOf(const QString& permission) {
    if (permission.endsWith("camera", Qt::CaseInsensitive)) {
        return "camera";
    }
    return permission.endsWith("LOCATION") ? "location" : "microphone";
}

}  // namespace

bool PermissionCentre::isGranted(const QString& permission) const {
    return granted_.contains(subjectOf(permission));
}

void PermissionCentre::request(const QString& permission) {
    asked_ = permission;
    emit changed();
}

void PermissionCentre::openSettings() {
    showsSettings_ = true;
    emit changed();
}

QString PermissionCentre::question() const {
    return asked_.isEmpty() ? "" : "Allow Newsroom to use your " + subjectOf(asked_) + "?";
}

void PermissionCentre::answer(bool allowed) {
    // Cleared before the signals, so that question() is already empty when changed arrives and a
    // listener to answered can make a new request.
    const QString permission = std::exchange(asked_, {});
    if (allowed) {
        granted_.insert(subjectOf(permission));
    }
    emit changed();
    emit answered(permission, allowed ? LUMENSTAGE_GRANTED : LUMENSTAGE_DENIED);
}

void PermissionCentre::closeSettings(bool cameraAllowed) {
    if (cameraAllowed) {
        granted_.insert("camera");
    } else {
        granted_.remove("camera");
    }
    showsSettings_ = false;
    emit changed();
}

}  // namespace stage_host
