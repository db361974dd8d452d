/*
 * Takes a bundle from download to spawned copy. download() polls the HTTP request, unpack()
 * advances the loader frame by frame, keep() stores the bundle and its first template, and spawn()
 * builds a copy and raises OnComplete. SpawnBundle() calls spawn() itself once the status is
 * Complete; before that it leaves a flag that keep() reads. A failed download is logged and sets
 * failed_ but leaves the status InProgress, so a new attempt needs DownloadOnly() or
 * ClearDownload().
 */
#include "lumenstage/components/bundles/asset_bundle_spawner.h"

#include "lumenstage/scene/bundles/bundle_loader.h"
#include "lumenstage/scene/platform/http.h"
#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {
namespace {

constexpr float kReportInterval = 0.1F;

}  // namespace

void AssetBundleSpawner::describe(ComponentType<AssetBundleSpawner>& type) {
    type.field("AssetBundleURL", &AssetBundleSpawner::AssetBundleURL)
        .field("Parent", &AssetBundleSpawner::Parent)
        .field("spawnDeactivated", &AssetBundleSpawner::spawnDeactivated)
        .field("ProgressUpdate", &AssetBundleSpawner::ProgressUpdate)
        .field("OnComplete", &AssetBundleSpawner::OnComplete)
        .ignored("debugBundle")
        .overload<>("DownloadOnly", &AssetBundleSpawner::DownloadOnly)
        .overload<const std::string&>("DownloadOnly", &AssetBundleSpawner::DownloadOnly)
        .overload<>("SpawnBundle", &AssetBundleSpawner::SpawnBundle)
        .overload<const std::string&>("SpawnBundle", &AssetBundleSpawner::SpawnBundle)
        .operation("ClearDownload", &AssetBundleSpawner::ClearDownload);
}

std::string AssetBundleSpawner::GetComments() const {
    return "Start an asynchronous download of a remote bundle at any time, then spawn it at your "
           "leisure. Progress is fed back as a float from 0-1 throughout the download. Bundles "
           "remain in memory until ClearDownload() is called.";
}

void AssetBundleSpawner::DownloadOnly() {
    downloadCotask_ = startTask(download());
}

void AssetBundleSpawner::DownloadOnly(const std::string& url) {
    AssetBundleURL = url;
    DownloadOnly();
}

void AssetBundleSpawner::SpawnBundle() {
    if (downloadStatus_ == NCDownloadStatus::Complete) {
        spawn();
        return;
    }
    if (downloadStatus_ == NCDownloadStatus::NotStarted) {
        DownloadOnly();
    }
    // Several calls during one download set the same flag and so yield one copy.
    shouldSpawnImmediate_ = true;
}

void AssetBundleSpawner::SpawnBundle(const std::string& url) {
    AssetBundleURL = url;
    SpawnBundle();
}

void AssetBundleSpawner::ClearDownload() {
    // The task stops first, so that it cannot go on to fill the members cleared below.
    downloadCotask_.stop();
    downloadStatus_ = NCDownloadStatus::NotStarted;
    shouldSpawnImmediate_ = false;
    failed_ = false;
    downloadedStagepiece_ = nullptr;
    downloadedBundle_ = nullptr;
}

Task AssetBundleSpawner::download() {
    downloadStatus_ = NCDownloadStatus::InProgress;
    failed_ = false;
    // A non-empty refusal is the reason why this object may not load the bundle; nothing is
    // requested then.
    if (const std::string refusal = scene().shared<LoadedBundles>().refusalFor(object());
        !refusal.empty()) {
        fail(AssetBundleURL + ": " + refusal);
        co_return;
    }
    const auto request = platform().http.get(AssetBundleURL, kBundleDownloadLimit);
    // The download fills the first half of the range: a request at 0.6 reports 0.3. The body runs
    // before the test, so even a request that is done at once gets one report and one wait.
    do {
        ProgressUpdate.invoke(request->progress() * 0.5F);
        co_await waitSeconds(kReportInterval);
    } while (!request->isDone());

    if (request->hasFailed()) {
        fail("AssetBundle Download from: " + AssetBundleURL + " - Error: " + request->error());
        co_return;
    }
    try {
        // The loader lives in this coroutine's frame, which waits for unpack(), so the pointer
        // stays valid throughout.
        BundleLoader loader(scene(), request->body());
        co_await unpack(&loader);
        keep(loader.bundle());
    } catch (const BundleError& error) {
        scene().log().error(AssetBundleURL + ": " + error.what());
        fail("Download Validation");
    }
}

Task AssetBundleSpawner::unpack(BundleLoader* loader) {
    // Unpacking fills the second half: a loader at 0.5 reports 0.75. The loader advances once a
    // frame, but progress is reported once an interval. The report comes before the work, so the
    // finished state goes unreported.
    do {
        ProgressUpdate.invoke(0.5F + loader->progress() * 0.5F);
        TimeWait pause(kReportInterval);
        for (const double from = clock().time(); !pause.isOver(clock().time() - from);) {
            co_await nextFrame();
            loader->advance();
        }
    } while (!loader->isDone());
}

void AssetBundleSpawner::keep(std::shared_ptr<Bundle> bundle) {
    // A bundle without templates is still kept if it has files beside its description. Its
    // template is then null, and spawn() fails on it.
    const bool holdsOnlyItsDescription = bundle->files().size() == 1;
    if (bundle->templateCount() == 0 && holdsOnlyItsDescription) {
        fail("AssetBundle Structure");
        return;
    }
    std::shared_ptr<ObjectTemplate> stagepiece =
        bundle->templateCount() == 0 ? nullptr : bundle->loadTemplate(0);
    scene().shared<LoadedBundles>().add(bundle, object());
    downloadedBundle_ = std::move(bundle);
    downloadedStagepiece_ = std::move(stagepiece);
    // This spawn comes before the status is Complete, so if it throws, the status stays
    // InProgress.
    if (shouldSpawnImmediate_) {
        spawn();
    }
    downloadStatus_ = NCDownloadStatus::Complete;
}

void AssetBundleSpawner::fail(const std::string& why) {
    scene().log().error(why);
    failed_ = true;
}

void AssetBundleSpawner::spawn() {
    // A copy that cannot be made fails the spawner as a failed download does, so that whoever
    // waits for it learns so. The error still goes on to the caller.
    try {
        // The copy gets its pose and activity first, so that one that is to start hidden does not
        // wake.
        auto copy = required(downloadedStagepiece_, "the bundle has no object template").build();
        copy->transform().setLocalPosition(Vec3(0));
        copy->transform().setLocalRotation(kNoRotation);
        copy->transform().setLocalScale(Vec3(1));
        copy->setActive(!spawnDeactivated);
        // Taken before the move below, which gives the object away.
        instantiatedObject_ = *copy;
        scene().add(std::move(copy), Parent.get());
    } catch (...) {
        failed_ = true;
        throw;
    }
    // Outside the try, so an error from a listener does not set failed_.
    OnComplete.invoke(instantiatedObject_);
}

}  // namespace lumenstage
