#pragma once

#include <string>
#include <string_view>

namespace lumenstage {

class Component;

enum class OperatingSystem { Android, Ios };

struct ApplicationFacts {
    OperatingSystem system = OperatingSystem::Android;
    std::string identifier;
    std::string version;
    /// The version of this library.
    std::string runtimeVersion;
    /// The content delivery host with its scheme and without a closing slash.
    std::string contentHost;
    /// The folder of the files that ship with the app, such as the instruction videos.
    std::string packagedFilesFolder;
    /// Of the device's number format.
    std::string decimalSeparator = ".";

    std::string platformName() const { return system == OperatingSystem::Ios ? "iOS" : "Android"; }
};

/// The host app and the device that it runs on.
class Application {
public:
    virtual ~Application() = default;

    virtual const ApplicationFacts& facts() const = 0;
    /// Hours and minutes of a moment, in the device's time zone and format.
    virtual std::string shortLocalTime(double secondsSince1970) const = 0;

    /// Asks the host to end the runtime. The current frame runs to its end.
    virtual void quit() = 0;
    /// The one way to the host's browser. Addresses come from bundles and live feeds, and on a
    /// phone an `intent:`, `content:` or `file:` address would reach other apps or local files. So
    /// only an http or https address, of any case, is opened; any other is logged as an error that
    /// names `caller`, and dropped.
    void openWebAddress(const Component& caller, const std::string& url);
    /// One short vibration.
    virtual void vibrate() = 0;

private:
    /// Whether the address's scheme is http or https, of any case.
    static bool isWebAddress(std::string_view url);
    /// Only ever given an address that isWebAddress accepts.
    virtual void openUrl(const std::string& url) = 0;
};

}  // namespace lumenstage
