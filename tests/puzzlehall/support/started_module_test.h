#pragma once

#include "tests/puzzlehall/support/module_test.h"

namespace puzzlehall {

/// A module that has been through start-up, with every repository and service in the locator.
class StartedModuleTest : public ModuleTest {
protected:
    /// Starts the module, after stopping it if it runs, and waits for the events that start-up
    /// sends.
    void start(std::shared_ptr<toolkit::HttpClient> httpClient = nullptr);

    /// Has the network answer every request with this configuration document.
    void publishConfiguration(const QByteArray& document, int status = 200);

    /// Gives the app a file under assets/crosswords/configurations.
    void writeConfigurationAsset(const QString& name, const QByteArray& contents) const;

    void setPackage(const QString& name, const QString& version);
    void signInOnHost(const QString& anonymousId = "anon-1", const QString& token = "token");

    /// Has the host answer every analytics event but `name`, for which it has no handler.
    void refuseAnalyticsEvent(const QString& name);

    /// The parameters of each analytics event of that name, in order.
    ValueList analyticsEvents(const QString& name) const;
};

}  // namespace puzzlehall
