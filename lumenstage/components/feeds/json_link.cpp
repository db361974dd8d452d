/*
 * Keeps a link read from a feed and passes it to an opener or a spawner on its own object. Both
 * actions go through `link`, which asks the parser when there is no link yet and then returns
 * whatever `URL` holds. An answer that comes later is stored for the next call and does not
 * trigger the action.
 */
#include "lumenstage/components/feeds/json_link.h"

#include "lumenstage/components/bundles/asset_bundle_spawner.h"
#include "lumenstage/components/ui/url_openers.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {

void JSONLink::describe(ComponentType<JSONLink>& type) {
    type.field("parser", &JSONLink::parser)
        .field("GetLinkOnStart", &JSONLink::GetLinkOnStart)
        .field("AndroidPath", &JSONLink::AndroidPath)
        .field("ApplePath", &JSONLink::ApplePath)
        .field("WindowsPath", &JSONLink::WindowsPath)
        .field("chosenPath", &JSONLink::chosenPath)
        .field("URL", &JSONLink::URL)
        .operation("GetLink", &JSONLink::GetLink)
        .operation("SetLink", &JSONLink::SetLink)
        .operation("OpenURL", &JSONLink::OpenURL)
        .operation("SpawnBundleFromURL", &JSONLink::SpawnBundleFromURL);
}

void JSONLink::GetLink() {
    chosenPath = AndroidPath;
    parser->GetJSONString(chosenPath,
                          [self = Handle(this)](const std::string& text) { self->SetLink(text); });
}

void JSONLink::OpenURL() {
    const std::string& address = link();
    // An opener already on the object is reused, and its address is overwritten.
    auto& opener = object().findOrAdd<URLOpener>();
    opener.m_urlToOpen = address;
    opener.OpenURL();
}

void JSONLink::SpawnBundleFromURL() {
    const std::string& address = link();
    auto& spawner = object().findOrAdd<AssetBundleSpawner>();
    spawner.AssetBundleURL = address;
    spawner.SpawnBundle();
}

void JSONLink::start() {
    if (GetLinkOnStart) {
        GetLink();
    }
}

// Returns a reference to the field itself, so an answer given during GetLink is seen by the
// caller. A link that is not empty is not looked up again here; following a changed feed takes a
// call to GetLink.
const std::string& JSONLink::link() {
    if (URL.empty()) {
        GetLink();
    }
    return URL;
}

}  // namespace lumenstage
