#pragma once

#include <string>
#include <vector>

#include "lumenstage/components/bundles/asset_bundle_spawner.h"

namespace lumenstage {

class AnalyticsLogger;
class Animator;
class ARSetup;
class NCPermissionsManager;
class Slider;
class StartVideo;
struct Experience;

/// The start-up controller. Once an experience is selected it either spawns that behind a progress
/// bar, or downloads it while it obtains camera access and then hands over to ARSetup. The screens
/// belong to the animator on its object, which it steers through seven triggers.
///
/// A failed download is not tried again, and keeps its status `InProgress`; nor is a first copy
/// that cannot be made. So that the reader is not left waiting for either, the last trigger says
/// that the experience cannot be shown, and from then on AR is not started.
class CoreSetup : public NCStageBehaviour {
public:
    static constexpr char ar_trigger[] = "Experience is AR";
    static constexpr char non_ar_trigger[] = "Experience is not AR";
    static constexpr char ask_permissions_trigger[] = "Permissions not yet granted";
    static constexpr char permissions_granted_trigger[] = "Permissions granted";
    static constexpr char ar_init_trigger[] = "AR initialized";
    static constexpr char bundle_downloaded[] = "Bundle downloaded";
    static constexpr char cannot_show_trigger[] = "Experience cannot be shown";

    static void describe(ComponentType<CoreSetup>& type);
    std::string GetComments() const override;

    /// Asks for camera access. After a refusal nothing else checks again.
    void OpenPermissionPrompt();
    void BundleDownloadStarted();
    void BundleDownloaded();

    Handle<SceneObject> requestPermissionParent;
    Handle<SceneObject> openSettingsParent;
    /// The camera until the AR session runs.
    Handle<SceneObject> NonARCamera;
    Handle<ARSetup> arSetup;
    Handle<AssetBundleSpawner> placeholderSpawner;
    Handle<AssetBundleSpawner> bundleSpawner;
    Handle<Slider> nonARProgressSlider;
    /// The instruction videos' file names.
    std::string defaultVideo;
    std::string floorVideo;
    /// Their objects must not wake before an experience is selected.
    std::vector<Handle<StartVideo>> videoAssignees;

private:
    void start() override;
    /// Unloads every downloaded bundle, with all that was made from it.
    void onDestroy() override;

    Task startUp();
    void startWithoutAr(const Experience& experience);
    void downloadForAr(const Experience& experience);
    void reportSpawnOfExperience();
    /// Until the spawners have each made their first copy, or one has failed.
    Task watchDownloads(std::vector<Handle<AssetBundleSpawner>> spawners);
    Task checkCameraAccess();
    Task requestCameraAccess();
    void showPermissionPanel(bool refused) const;
    void startAr();

    Handle<Animator> animator_;
    Handle<NCPermissionsManager> permissionsManager_;
    Handle<AnalyticsLogger> analyticsLogger_;
    bool arStarted_ = false;
    bool cannotShow_ = false;
};

}  // namespace lumenstage
