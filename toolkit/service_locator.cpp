/*
 * Stores registrations by type and resolves them: a lookup gives the stored object if there is
 * one, and otherwise calls the maker and may keep what it made.
 */
#include "toolkit/service_locator.h"

#include "toolkit/error.h"

namespace toolkit {

void ServiceLocator::reset() {
    reassignmentAllowed_ = false;
    // Taken out first, so that the objects' destructors see an empty locator.
    const auto registrations = std::exchange(registrations_, {});
}

void ServiceLocator::add(std::type_index type, Registration registration) {
    if (!reassignmentAllowed_ && registrations_.contains(type)) {
        throw Error(QString("%1 is already registered").arg(type.name()));
    }
    registrations_[type] = std::move(registration);
}

std::shared_ptr<void> ServiceLocator::find(std::type_index type) {
    const auto found = registrations_.find(type);
    if (found == registrations_.end()) {
        throw Error(QString("%1 is not registered").arg(type.name()));
    }
    Registration& registration = found->second;
    if (registration.object) {
        return registration.object;
    }
    // The maker runs before anything is stored, so one that throws leaves the registration as it
    // was and the next lookup tries again.
    std::shared_ptr<void> object = registration.maker();
    if (registration.keepsObject) {
        registration.object = object;
    }
    return object;
}

}  // namespace toolkit
