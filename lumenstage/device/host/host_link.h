#pragma once

#include <string>
#include <type_traits>

#include "lumenstage/include/lumenstage.h"
#include "lumenstage/scene/platform/log.h"

namespace lumenstage {

/// The host's callbacks, any of which may be missing. The log is one of them.
class HostLink final : public Log {
public:
    explicit HostLink(const lumenstage_host& host) : host_(host) {}

    template <typename Member>
    const Member& get(Member lumenstage_host::* member) const {
        return host_.*member;
    }

    /// A missing callback does nothing and answers false.
    template <typename Result, typename... Parameters>
    Result call(Result (*lumenstage_host::*callback)(void*, Parameters...),
                std::type_identity_t<Parameters>... arguments) const {
        const auto function = host_.*callback;
        return function ? function(host_.context, arguments...) : Result();
    }

    /// From now on nothing reaches the host.
    void sever() { host_ = {}; }

    void write(LogLevel level, std::string_view text) override {
        call(&lumenstage_host::log, static_cast<int>(level), std::string(text).c_str());
    }

private:
    lumenstage_host host_;
};

}  // namespace lumenstage
