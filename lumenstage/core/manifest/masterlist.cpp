/*
 * Start-up runs as one coroutine: fetch the manifest, parse it into `experiences_`, wait briefly
 * for the host's choice, then select. The host is told before the download starts that it may
 * designate, so `designation_` can be filled at any point up to the selection. The selected
 * experience is a pointer into `experiences_`, so that list must not change once a selection is
 * made. A `Complete` status is set before the wait and so does not yet mean that an experience is
 * selected.
 */
#include "lumenstage/core/manifest/masterlist.h"

#include <algorithm>
#include <string_view>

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
// Counted from the moment the manifest has been read, not from launch.
constexpr float kDesignationSeconds = 2;
/// Of the experiences that a warning lists.
constexpr std::size_t kMostNamesSaid = 10;

/// Such as "a", "b" and "c", each name once, in the order of the manifest.
std::string namesOf(const std::vector<Experience>& experiences) {
    // The views refer to the strings inside `experiences`, which outlives this call, so no name is
    // copied while duplicates are sorted out.
    std::vector<std::string_view> names;
    for (const Experience& experience : experiences) {
        if (std::ranges::find(names, experience.ExperienceName) == names.end()) {
            names.push_back(experience.ExperienceName);
        }
    }
    const std::size_t said = std::min(names.size(), kMostNamesSaid);
    std::string text;
    for (std::size_t index = 0; index < said; ++index) {
        // The final "and" belongs to the last name only if the list is complete. Three names give
        // "a", "b" and "c"; twelve give ten names parted by commas, and then " and 2 more".
        const bool last = index + 1 == said && said == names.size();
        text += (index == 0 ? ""
                 : last     ? " and "
                            : ", ") +
                ("\"" + std::string(names[index]) + "\"");
    }
    if (said < names.size()) {
        text += " and " + std::to_string(names.size() - said) + " more";
    }
    return text;
}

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

// The path brings a slash at both ends, so callers append a file name directly, as
// `downloadManifest` does.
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
    const std::string url = REPO_URL() + "masterlist.json";
    const auto request = platform().http.get(url, kTextDownloadLimit);
    // The lambda may refer to `request` because the local lives in the coroutine's frame and
    // survives each suspension.
    co_await waitUntil([&] { return request->isDone(); });
    if (request->hasFailed()) {
        scene().log().info("Couldn't download masterlist!");
        scene().log().warning("Cannot download the manifest at " + url + ": " + request->error());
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
    // Checked on the raw text, so that excessive nesting is turned down before a document is built
    // from it.
    if (isNestedTooDeeply(text)) {
        return false;
    }
    // Without exceptions, a syntax error yields a discarded value, in which `find` finds nothing,
    // and the last line then returns false. Valid JSON without an "experiences" array still counts
    // as read; `selectExperience` reports the empty list.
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
    // Looks once per frame. A name that came during the download ends the loop before its first
    // pass, and an empty name counts as none.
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
            // The match is exact, including case. The address stays good because `readManifest`,
            // which alone appends to the list, has finished by now.
            if (experience.ExperienceName == designation_) {
                currentExperience_ = &experience;
            }
        }
        if (currentExperience_) {
            return;
        }
        scene().log().warning("No experience matches designation \"" + designation_ +
                              "\"; the manifest names " + namesOf(experiences_));
    }
    currentExperience_ = &experiences_.front();
}

}  // namespace lumenstage
