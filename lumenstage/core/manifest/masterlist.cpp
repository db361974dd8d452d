#include "lumenstage/core/manifest/masterlist.h"

#include <nlohmann/json.hpp>

#include "lumenstage/core/host/native_os_bridge.h"
#include "lumenstage/scene/json_text.h"
#include "lumenstage/scene/platform/application.h"
#include "lumenstage/scene/platform/http.h"
#include "lumenstage/scene/platform/screen.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {
namespace {

constexpr char kRepositoryPath[] = "/virtual-reality/native_ar/asset_bundles/2020/";
constexpr float kDesignationSeconds = 2;

}  // namespace

void Masterlist::describe(ComponentType<Masterlist>& type) {
    type.ignored("editorDesignation")
        .operation("DesignateExperience", &Masterlist::DesignateExperience);
}

std::string Masterlist::GetComments() const {
    return "Downloads and parses the asset manifest for the experience. This is the very first "
           "thing that should be done in any experience, and should only happen once. Check "
           "downloadStatus for progress, and CurrentExperience for results.";
}

std::string Masterlist::REPO_URL() const {
    return platform().application.facts().contentHost + kRepositoryPath;
}

void Masterlist::start() {
    nativeOSBridgeScript::ReadyForDesignation(scene());
    startTask(downloadManifest());
    platform().screen.keepAwake();
    platform().screen.setOrientation(ScreenOrientation::Portrait);
}

Task Masterlist::downloadManifest() {
    downloadStatus_ = NCDownloadStatus::InProgress;
    const auto request = platform().http.get(REPO_URL() + "masterlist.json", kTextDownloadLimit);
    co_await waitUntil([&] { return request->isDone(); });
    if (request->hasFailed()) {
        scene().log().info("Couldn't download masterlist!");
        co_return;
    }
    if (!readManifest(request->body())) {
        scene().log().error("Invalid Masterlist data!");
        co_return;
    }
    downloadStatus_ = NCDownloadStatus::Complete;
    co_await waitForDesignation();
    selectExperience();
}

bool Masterlist::readManifest(const std::string& text) {
    if (isNestedTooDeeply(text)) {
        return false;
    }
    const auto manifest = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (const auto entries = manifest.find("experiences");
        entries != manifest.end() && entries->is_array()) {
        for (const nlohmann::json& entry : *entries) {
            experiences_.push_back(Experience::fromJson(entry, REPO_URL()));
        }
    }
    return !manifest.is_discarded();
}

Task Masterlist::waitForDesignation() {
    float countdown = kDesignationSeconds;
    while (countdown > 0 && designation_.empty()) {
        countdown -= clock().frameTime();
        co_await nextFrame();
    }
    if (countdown < 0) {
        scene().log().warning("Timed out waiting for designation...choosing first experience.");
    }
}

void Masterlist::selectExperience() {
    if (experiences_.empty()) {
        scene().log().error("No experiences found in experience list.");
        return;
    }
    if (!designation_.empty()) {
        // Of several entries with the name, the last one counts.
        for (const Experience& experience : experiences_) {
            if (experience.ExperienceName == designation_) {
                currentExperience_ = &experience;
            }
        }
        if (currentExperience_) {
            return;
        }
        scene().log().warning("No experience matches designation");
    }
    currentExperience_ = &experiences_.front();
}

}  // namespace lumenstage
