#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace lumenstage {

using AnalyticsValue = std::variant<std::string, float, bool>;
/// In the order in which they are sent.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

/// The analytics service that the host app links.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void send(const std::string& event, const AnalyticsParameters& parameters) = 0;
};

}  // namespace lumenstage
