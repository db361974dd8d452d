/*
 * Lets one object serve three of the scene's interfaces over the same host link. The facts are
 * given once and then only read. Quitting is not passed to the host: it raises a flag, which
 * whoever runs the scene collects with takeQuitRequest().
 */
#pragma once

#include <utility>

#include "lumenstage/device/host/host_link.h"
#include "lumenstage/scene/platform/analytics.h"
#include "lumenstage/scene/platform/application.h"
#include "lumenstage/scene/platform/host_classes.h"

namespace lumenstage {

/// The app itself: its facts, its analytics service and its classes.
class HostApplication final : public Application, public Analytics, public HostClasses {
public:
    HostApplication(HostLink& host, ApplicationFacts facts)
        : host_(host), facts_(std::move(facts)) {}

    const ApplicationFacts& facts() const override { return facts_; }
    std::string shortLocalTime(double secondsSince1970) const override;
    // Several requests before the next takeQuitRequest() count as one.
    void quit() override { quitRequested_ = true; }
    void vibrate() override;

    void send(const std::string& event, const AnalyticsParameters& parameters) override;

    void callStatic(const std::string& className, const std::string& method) override;
    void call(const std::string& className, const std::string& method,
              const std::string& argument) override;

    /// Whether the scene has asked to quit since the last call.
    bool takeQuitRequest() { return std::exchange(quitRequested_, false); }

private:
    // Private here, so outside callers reach it only through a base class.
    void openUrl(const std::string& url) override;
    // Takes null as the argument of a static call, and throws if the host does not take the call.
    void callWithoutJava(const std::string& className, const std::string& method,
                         const char* argument);

    // Not owned, so it has to outlive this object.
    HostLink& host_;
    ApplicationFacts facts_;
    bool quitRequested_ = false;
};

}  // namespace lumenstage
