/*
 * Passes a web address on to the host only if its scheme is accepted, and otherwise logs an error
 * in the caller's scene.
 */
#include "lumenstage/scene/platform/application.h"

#include "lumenstage/scene/letter_case.h"
#include "lumenstage/scene/objects/scene_object.h"
#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/registry.h"

namespace lumenstage {

bool Application::isWebAddress(std::string_view url) {
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos) {
        return false;
    }
    const std::string_view scheme = url.substr(0, colon);
    return isWordInAnyCase(scheme, "http") || isWordInAnyCase(scheme, "https");
}

void Application::openWebAddress(const Component& caller, const std::string& url) {
    if (isWebAddress(url)) {
        openUrl(url);
        return;
    }
    // The registry may have no name for the caller's type, in which case the message falls back to
    // a general word.
    const std::string_view type = caller.scene().registry().nameOf(caller);
    caller.scene().log().error(std::string(type.empty() ? "A component" : type) + " on " +
                               caller.object().name() + " did not open \"" + url +
                               "\": only http and https addresses are opened");
}

}  // namespace lumenstage
