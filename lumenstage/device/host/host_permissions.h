#pragma once

#include <map>
#include <utility>

#include "lumenstage/device/host/host_link.h"
#include "lumenstage/scene/platform/permissions.h"

namespace lumenstage {

class HostPermissions final : public Permissions {
public:
    HostPermissions(HostLink& host, std::vector<std::string> cameraNames)
        : host_(host), cameraNames_(std::move(cameraNames)) {}

    bool isGranted(const std::string& permission) const override;
    void request(const std::string& permission,
                 std::function<void(PermissionAnswer)> onAnswer) override;
    std::vector<std::string> cameraNames() const override { return cameraNames_; }
    void openSettingsPage() override;

    /// Notes the host's answer. One that nobody has asked for is ignored, with a warning.
    void answer(const std::string& permission, PermissionAnswer answer);
    /// Hands the noted answers to those who asked.
    void deliverAnswers();

private:
    HostLink& host_;
    std::vector<std::string> cameraNames_;
    std::multimap<std::string, std::function<void(PermissionAnswer)>> requests_;
    std::vector<std::function<void()>> answers_;
};

}  // namespace lumenstage
