#pragma once

#include <memory>
#include <string>

#include "lumenstage/components/base/nc_stage_behaviour.h"
#include "lumenstage/components/events/nc_event.h"

namespace lumenstage {

class Bundle;
class BundleLoader;
class ObjectTemplate;

/// A download that fails stays `InProgress`: nothing is tried again.
enum class NCDownloadStatus { NotStarted, InProgress, Complete };

/// Downloads one bundle, keeps its first template and spawns copies of that on request.
class AssetBundleSpawner : public NCStageBehaviour {
public:
    static void describe(ComponentType<AssetBundleSpawner>& type);
    std::string GetComments() const override;

    /// Starts a download whatever the status is.
    void DownloadOnly();
    void DownloadOnly(const std::string& url);
    /// Spawns now, or else once the download, which is started if need be, has completed.
    void SpawnBundle();
    void SpawnBundle(const std::string& url);
    /// Stops the download and forgets the template. The bundle itself stays loaded for as long as
    /// a copy of it lives.
    void ClearDownload();

    NCDownloadStatus downloadStatus() const { return downloadStatus_; }
    /// Whether the last download ended in an error, which leaves its status `InProgress`, or a copy
    /// of what it brought could not be made.
    bool hasFailed() const { return failed_; }
    /// The last copy that was spawned.
    const Handle<SceneObject>& instantiatedObject() const { return instantiatedObject_; }

    std::string AssetBundleURL;
    /// Without one, copies go to the scene's root.
    Handle<SceneObject> Parent;
    bool spawnDeactivated = false;
    /// Rises to 0.5 while downloading and toward 1 while unpacking, but does not end on 1.
    NCFloatEvent ProgressUpdate;
    /// Raised for each copy.
    NCStageObjectEvent OnComplete;

private:
    Task download();
    Task unpack(BundleLoader* loader);
    void keep(std::shared_ptr<Bundle> bundle);
    void spawn();
    void fail(const std::string& why);

    Handle<SceneObject> instantiatedObject_;
    NCDownloadStatus downloadStatus_ = NCDownloadStatus::NotStarted;
    bool shouldSpawnImmediate_ = false;
    bool failed_ = false;
    TaskHandle downloadCotask_;
    /// Keeps the bundle loaded (LoadedBundles).
    std::shared_ptr<Bundle> downloadedBundle_;
    std::shared_ptr<ObjectTemplate> downloadedStagepiece_;
};

}  // namespace lumenstage
