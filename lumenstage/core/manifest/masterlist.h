#pragma once

#include <string>
#include <vector>

#include "lumenstage/components/base/singleton.h"
#include "lumenstage/components/bundles/asset_bundle_spawner.h"
#include "lumenstage/core/manifest/experience.h"

namespace lumenstage {

/// The first step of start-up: downloads the manifest, gives the host a moment to designate one of
/// its experiences, and selects that or else the first. After a failure nothing is ever selected.
class Masterlist : public Singleton<Masterlist> {
public:
    static void describe(ComponentType<Masterlist>& type);
    std::string GetComments() const override;

    /// A message from the host. It has no effect once an experience has been selected.
    void DesignateExperience(const std::string& name) { designation_ = name; }

    /// The base address of all content.
    std::string REPO_URL() const;
    NCDownloadStatus DownloadStatus() const { return downloadStatus_; }
    const std::vector<Experience>& experiences() const { return experiences_; }
    /// Null until one is selected; it never changes after that.
    const Experience* CurrentExperience() const { return currentExperience_; }

private:
    void start() override;
    Task downloadManifest();
    /// False if the text is not JSON.
    bool readManifest(const std::string& text);
    Task waitForDesignation();
    void selectExperience();

    std::vector<Experience> experiences_;
    std::string designation_;
    NCDownloadStatus downloadStatus_ = NCDownloadStatus::NotStarted;
    const Experience* currentExperience_ = nullptr;
};

}  // namespace lumenstage
