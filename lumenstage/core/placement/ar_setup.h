#pragma once

#include <functional>
#include <vector>

#include "lumenstage/components/bundles/asset_bundle_spawner.h"
#include "lumenstage/core/analytics/analytics_logger.h"
#include "lumenstage/core/ar/planes.h"
#include "lumenstage/core/placement/instruction_pane.h"

namespace lumenstage {

/// Takes over once camera access is granted, and leads the user from scanning for a surface, over
/// placing the placeholder on it, to the experience. The pane's buttons call the public steps.
///
/// Its object stays inactive until InitializeAR, and holds the AR components among its children.
class ARSetup : public NCStageBehaviour, public InstructionPane {
public:
    static void describe(ComponentType<ARSetup>& type);

    /// Starts the session. Once that tracks and shows the camera's image, calls back, spawns both
    /// bundles and shows `prescan`.
    void InitializeAR(std::function<void()> callback);
    /// Has the placeholder follow the centre of the screen over detected planes. Also for a rescan.
    void BeginScanning();
    /// Leaves the placeholder where it is. Does nothing until a plane has been hit.
    void Placed();
    /// Puts the experience in the placeholder's stead, and fades the guidance away.
    void BeginExperience();

    Handle<ArSession> session;
    Handle<AssetBundleSpawner> placeholderSpawner;
    Handle<AssetBundleSpawner> bundleSpawner;
    ARInstruction prescan;
    ARInstruction scanstart;
    ARInstruction tapToPlace;
    ARInstruction finishedPreDownload;
    ARInstruction finishedDownload;
    /// By the number of the NotTrackingReason.
    std::vector<ARInstruction> errorMessages;

private:
    void start() override;
    Task initialize(std::function<void()> callback);
    Task searchForSurface();
    /// Shows why tracking is lost, or the search's own instruction again once the reason has gone.
    void explainLostTracking();
    void aimAt(const PlaneRaycaster::Hit& hit, SceneObject& placeholder);
    void select(SceneObject& plane);
    Task announceDownload();
    Task fadeOut();
    void logSection(AnalyticsLogger::StartupSection section) const;

    Handle<PlaneRaycaster> arm_;
    Handle<PlaneDetection> arp_;
    Handle<Camera> camera_;
    Handle<AnalyticsLogger> analytics_;
    Handle<SceneObject> selectedPlane_;
    bool started_ = false;
    bool foundSurface_ = false;
    bool tappedToPlace_ = false;
    bool currentlyOverSurface_ = false;
    /// The search shows why tracking is lost.
    bool explainsLostTracking_ = false;
};

}  // namespace lumenstage
