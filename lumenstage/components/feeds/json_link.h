#pragma once

#include <string>

#include "lumenstage/components/feeds/generic_json_parser.h"

namespace lumenstage {

/// Takes from a feed the address of a page to open or of a bundle to spawn.
class JSONLink : public Component {
public:
    static void describe(ComponentType<JSONLink>& type);

    void GetLink();
    void SetLink(const std::string& URLFromJSON) { URL = URLFromJSON; }
    /// Both look the link up first if it is empty, but do not wait for a feed that has not arrived.
    void OpenURL();
    void SpawnBundleFromURL();

    Handle<GenericJSONParser> parser;
    bool GetLinkOnStart = true;
    /// The feed path that is read, whatever the platform.
    std::string AndroidPath;
    std::string ApplePath;
    std::string WindowsPath;
    /// The path that was last used, and the link that was last read.
    std::string chosenPath;
    std::string URL;

private:
    void start() override;
    const std::string& link();
};

}  // namespace lumenstage
