/*
 * Steers start-up as a set of tasks that meet in the animator's triggers. startUp() waits for an
 * experience, then either spawns it directly or starts both downloads and checks camera access,
 * while watchDownloads() runs alongside and looks for a failure. Both ways of gaining access, the
 * check at the start and the prompt from the button, end in startAr(), which hands over to ARSetup
 * at most once. `cannotShow_` links the two sides: once a download has failed, startAr() does
 * nothing.
 */
#include "lumenstage/core/startup/core_setup.h"

#include <algorithm>

#include "lumenstage/components/video/start_video.h"
#include "lumenstage/core/manifest/masterlist.h"
#include "lumenstage/core/permissions/nc_permissions_manager.h"
#include "lumenstage/core/placement/ar_setup.h"
#include "lumenstage/scene/animation/animator.h"
#include "lumenstage/scene/bundles/bundle.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {

using Section = AnalyticsLogger::StartupSection;

void CoreSetup::describe(ComponentType<CoreSetup>& type) {
    type.field("requestPermissionParent", &CoreSetup::requestPermissionParent)
        .field("openSettingsParent", &CoreSetup::openSettingsParent)
        .field("NonARCamera", &CoreSetup::NonARCamera)
        .field("arSetup", &CoreSetup::arSetup)
        .field("placeholderSpawner", &CoreSetup::placeholderSpawner)
        .field("bundleSpawner", &CoreSetup::bundleSpawner)
        .field("nonARProgressSlider", &CoreSetup::nonARProgressSlider)
        .field("defaultVideo", &CoreSetup::defaultVideo)
        .field("floorVideo", &CoreSetup::floorVideo)
        .field("videoAssignees", &CoreSetup::videoAssignees)
        .operation("OpenPermissionPrompt", &CoreSetup::OpenPermissionPrompt)
        .operation("BundleDownloadStarted", &CoreSetup::BundleDownloadStarted)
        .operation("BundleDownloaded", &CoreSetup::BundleDownloaded);
}

std::string CoreSetup::GetComments() const {
    return "Handles both AR and non-AR setup through a clear visual animator. All triggers should "
           "be set through CoreSetup public methods for uniformity";
}

void CoreSetup::OpenPermissionPrompt() {
    startTask(requestCameraAccess());
}

void CoreSetup::BundleDownloadStarted() {
    analyticsLogger_->LogStartupCompletedSection(Section::StartBundleDownload);
}

void CoreSetup::BundleDownloaded() {
    analyticsLogger_->LogStartupCompletedSection(Section::BundleDownloadCompleted);
    animator_->setTrigger(bundle_downloaded);
}

void CoreSetup::start() {
    startTask(startUp());
}

void CoreSetup::onDestroy() {
    scene().shared<LoadedBundles>().unloadAll();
}

Task CoreSetup::startUp() {
    const Handle<Masterlist> masterlist = scene().find<Masterlist>();
    permissionsManager_ = scene().find<NCPermissionsManager>();
    analyticsLogger_ = scene().find<AnalyticsLogger>();
    animator_ = object().find<Animator>();

    // There is no experience until one has been selected, and everything below depends on it.
    co_await waitUntil([&] { return masterlist->CurrentExperience() != nullptr; });
    const Experience experience = *masterlist->CurrentExperience();
    for (const Handle<StartVideo>& video : videoAssignees) {
        // An exact comparison: "floor" gets the floor video, while any other text, "Floor"
        // included, gets the default one.
        video->filenameInShipAssets = experience.SurfaceType == "floor" ? floorVideo : defaultVideo;
    }
    if (experience.IsAR) {
        downloadForAr(experience);
        // Started rather than awaited, so that the downloads are watched while the user is still
        // deciding about the camera.
        startTask(watchDownloads({placeholderSpawner, bundleSpawner}));
        co_await checkCameraAccess();
    } else {
        startWithoutAr(experience);
        startTask(watchDownloads({bundleSpawner}));
    }
}

void CoreSetup::startWithoutAr(const Experience& experience) {
    animator_->setTrigger(non_ar_trigger);
    BundleDownloadStarted();
    bundleSpawner->SpawnBundle(experience.ExperienceURL);
    bundleSpawner->spawnDeactivated = false;
    nonARProgressSlider->object().setActive(true);
    bundleSpawner->ProgressUpdate.addListener(
        *this, [this](float share) { nonARProgressSlider->setValue(share); });
    reportSpawnOfExperience();
}

void CoreSetup::downloadForAr(const Experience& experience) {
    animator_->setTrigger(ar_trigger);
    BundleDownloadStarted();
    // Only downloads for now. ARSetup spawns both bundles once its session is running, so time
    // spent on the permission is not lost.
    placeholderSpawner->DownloadOnly(experience.PlaceholderURL);
    bundleSpawner->DownloadOnly(experience.ExperienceURL);
    reportSpawnOfExperience();
}

// Used on both paths. The listener waits for the experience's object and not for the
// placeholder's, so only the experience sets the `bundle_downloaded` trigger.
void CoreSetup::reportSpawnOfExperience() {
    bundleSpawner->OnComplete.addListener(
        *this, [this](const Handle<SceneObject>&) { BundleDownloaded(); });
}

// The list is taken by value, because this task goes on after the caller's temporary list is gone.
Task CoreSetup::watchDownloads(std::vector<Handle<AssetBundleSpawner>> spawners) {
    const auto anyFailed = [&] {
        return std::ranges::any_of(spawners,
                                   [](const auto& spawner) { return spawner->hasFailed(); });
    };
    const auto allSpawned = [&] {
        return std::ranges::all_of(
            spawners, [](const auto& spawner) { return bool(spawner->instantiatedObject()); });
    };
    // With AR the copies are made only after camera access, so this may wait through the whole
    // permission dialogue. A single failure ends it at once.
    co_await waitUntil([&] { return anyFailed() || allSpawned(); });
    // Asked again, since the wait ends on success as well.
    if (anyFailed()) {
        // Set so that camera access granted later does not start AR over the error screen.
        cannotShow_ = true;
        animator_->setTrigger(cannot_show_trigger);
    }
}

Task CoreSetup::checkCameraAccess() {
    const auto task = permissionsManager_->RequestPassivePermissions(PermissionType::Camera);
    co_await waitFor(*task);
    if (task->Result == PermissionResult::Authorized) {
        startAr();
    } else {
        // Only an outright refusal leads to the settings panel. Any other result short of
        // Authorized still offers the request.
        showPermissionPanel(task->Result == PermissionResult::Denied);
        animator_->setTrigger(ask_permissions_trigger);
    }
}

Task CoreSetup::requestCameraAccess() {
    const auto task = permissionsManager_->RequestActivePermissions(PermissionType::Camera);
    co_await waitFor(*task);
    if (task->Result == PermissionResult::Authorized) {
        startAr();
    } else {
        // After an active request anything but Authorized counts as refused. The panels are
        // swapped without setting a trigger.
        showPermissionPanel(/*refused=*/true);
    }
}

void CoreSetup::showPermissionPanel(bool refused) const {
    // Exactly one of the two panels is active after this.
    openSettingsParent->setActive(refused);
    requestPermissionParent->setActive(!refused);
}

void CoreSetup::startAr() {
    // Two presses of the button wait for the same answer, and must not spawn everything twice.
    if (cannotShow_ || std::exchange(arStarted_, true)) {
        return;
    }
    animator_->setTrigger(permissions_granted_trigger);
    // ARSetup calls back some frames later, once the camera's image is drawn. Until then
    // NonARCamera stays on, so the screen is not left without a picture.
    arSetup->InitializeAR([self = Handle(*this)] {
        self->animator_->setTrigger(ar_init_trigger);
        self->NonARCamera->setActive(false);
    });
}

}  // namespace lumenstage
