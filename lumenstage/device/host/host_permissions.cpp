/*
 * Passes permission requests on to the host and holds the answers back until deliverAnswers(). The
 * askers' functions therefore never run inside request() or answer(), but when the caller of
 * deliverAnswers() chooses.
 */
#include "lumenstage/device/host/host_permissions.h"

#include <algorithm>
#include <stdexcept>

#include "lumenstage/device/java/java_app.h"

namespace lumenstage {

bool HostPermissions::isGranted(const std::string& permission) const {
    // Without the callback this is false, so nothing counts as granted.
    return host_.call(&lumenstage_host::has_permission, permission.c_str());
}

void HostPermissions::request(const std::string& permission,
                              std::function<void(PermissionAnswer)> onAnswer) {
    // Stored before the host is asked, since the host may answer within that very call and
    // answer() would find no request.
    requests_.emplace(permission, std::move(onAnswer));
    if (host_.get(&lumenstage_host::request_permission)) {
        host_.call(&lumenstage_host::request_permission, permission.c_str());
    } else {
        answer(permission, PermissionAnswer::Denied);
    }
}

void HostPermissions::openSettingsPage() {
    if (const auto java = JavaApp::of(host_)) {
        java->openSettingsPage();
    } else if (!host_.call(&lumenstage_host::open_settings_page)) {
        throw std::runtime_error("The host did not open its settings page");
    }
}

void HostPermissions::answer(const std::string& permission, PermissionAnswer answer) {
    if (!requests_.contains(permission)) {
        host_.warning(std::ranges::find(kPermissionsAskedFor, permission) ==
                              kPermissionsAskedFor.end()
                          ? "The app answered for \"" + permission +
                                "\", which is no permission that the runtime asks for"
                          : "The app answered for " + permission + ", which no request awaits");
        return;
    }
    // One answer settles all requests waiting for the permission: two askers give two entries in
    // answers_.
    while (auto request = requests_.extract(permission)) {
        answers_.emplace_back(std::bind_front(std::move(request.mapped()), answer));
    }
}

void HostPermissions::deliverAnswers() {
    // The list is taken out first, so an answer noted while these functions run waits for the next
    // call and does not disturb the loop.
    for (const auto& deliver : std::exchange(answers_, {})) {
        try {
            deliver();
        } catch (const std::exception& failure) {
            host_.error(failure.what());
        }
    }
}

}  // namespace lumenstage
