#pragma once

#include <functional>

#include "puzzlehall/prelude.h"
#include "toolkit/services/firebase.h"

namespace puzzlehall {

/// The split tests: the remote values whose keys begin with "abtest_".
class FirebaseRemoteConfigurationService : public SharedObject {
public:
    /// What `getAuthToken` gives when the host has no token.
    static constexpr auto kNoAuthToken = "Error: auth token not available";

    /// Runs `LogAnalyticsEvent`, which lies in the layer above the services.
    using EventLogger = std::function<Future<void>(const QString& name, const ValueMap& params)>;

    FirebaseRemoteConfigurationService(std::shared_ptr<toolkit::RemoteValuesClient> values,
                                       EventLogger logEvent)
        : values_(std::move(values)), logEvent_(std::move(logEvent)) {}

    /// The variant of the home screen's layout test; empty when none is assigned.
    QString string() const;

    /// "key|variant" for every test, joined by commas.
    QString variantsAssigned() const;

    /// Starts a fetch and reports the variants that are active now, before it has ended.
    void refresh() const;
    Future<void> report() const;

    /// The installation's auth token, or a text that says that the host has none.
    Future<QString> getAuthToken() const;

private:
    std::shared_ptr<toolkit::RemoteValuesClient> values_;
    EventLogger logEvent_;
};

}  // namespace puzzlehall
