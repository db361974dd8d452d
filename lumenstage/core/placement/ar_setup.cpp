/*
 * Runs the AR placing as a chain of tasks: waiting for the session, searching for a surface each
 * frame, announcing the download and fading the guidance out. InitializeAR() ends on the `prescan`
 * pane, and the public steps then follow in the order BeginScanning(), Placed(),
 * BeginExperience(), where BeginScanning() may be called again to start over. The search and the
 * button steps talk through flags: a first plane hit sets `foundSurface_`, which lets Placed()
 * act, and Placed() sets `tappedToPlace_`, which ends the search. What the user reads comes from
 * updateBottomPane() with one of the bound instructions.
 */
#include "lumenstage/core/placement/ar_setup.h"

#include "lumenstage/core/manifest/masterlist.h"
#include "lumenstage/core/placement/stage_helpers.h"
#include "lumenstage/scene/animation/animator.h"
#include "lumenstage/scene/math/rotations.h"
#include "lumenstage/scene/platform/screen.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {
namespace {

/// The name of the tasks that belong to one attempt at placing, and that a rescan ends.
constexpr char kPlacing[] = "placing";

// From an alpha of 1, nineteen steps lead to about 0.05 in a little under a second. The limit of
// 0.06 lies between the last two values, 0.10 and 0.05, so rounding cannot add or drop a step.
constexpr float kFadeStep = 0.05F;
constexpr float kFadeStepSeconds = 0.05F;
constexpr float kFadedAlpha = 0.06F;

bool isComplete(const Handle<AssetBundleSpawner>& spawner) {
    return spawner->downloadStatus() == NCDownloadStatus::Complete;
}

}  // namespace

void ARSetup::describe(ComponentType<ARSetup>& type) {
    type.ignored("_masterlist")
        .field("session", &ARSetup::session)
        .field("placeholderSpawner", &ARSetup::placeholderSpawner)
        .field("bundleSpawner", &ARSetup::bundleSpawner)
        .field("BottomPane", &ARSetup::BottomPane)
        .field("ARIcon", &ARSetup::ARIcon)
        .field("StartButton", &ARSetup::StartButton)
        .field("RescanButton", &ARSetup::RescanButton)
        .field("ContinueButton", &ARSetup::ContinueButton)
        .field("Header", &ARSetup::Header)
        .field("Body", &ARSetup::Body)
        .field("VideoDisplay", &ARSetup::VideoDisplay)
        .field("HandDisplay3D", &ARSetup::HandDisplay3D)
        .field("tapButton", &ARSetup::tapButton)
        .field("paginator", &ARSetup::paginator)
        .field("slider", &ARSetup::slider)
        .field("prescan", &ARSetup::prescan)
        .field("scanstart", &ARSetup::scanstart)
        .field("tapToPlace", &ARSetup::tapToPlace)
        .field("finishedPreDownload", &ARSetup::finishedPreDownload)
        .field("finishedDownload", &ARSetup::finishedDownload)
        .field("errorMessages", &ARSetup::errorMessages)
        .operation("BeginScanning", &ARSetup::BeginScanning)
        .operation("Placed", &ARSetup::Placed)
        .operation("BeginExperience", &ARSetup::BeginExperience);
}

void ARSetup::start() {
    started_ = true;
    arm_ = object().findInChildren<PlaneRaycaster>();
    arp_ = object().findInChildren<PlaneDetection>();
    // Replaces the bound session by the one among the children, which may still be inactive.
    session = object().findInChildren<ArSession>(Search::IncludingInactive);
    analytics_ = scene().find<AnalyticsLogger>();
    const Masterlist& masterlist = required(Masterlist::Instance(scene()), "the app is quitting");
    const Experience& experience =
        required(masterlist.CurrentExperience(), "no experience is selected");
    // These words replace "{surface}" and "{advice}" in each instruction, so no pane should be
    // shown before this has run.
    SurfaceString = experience.SurfaceType;
    AdviceString = experience.AdviceString;
}

void ARSetup::InitializeAR(std::function<void()> callback) {
    // The object has to be active first: initialize() does not get past its first wait until
    // start() has run.
    object().setActive(true);
    session->setEnabled(true);
    bundleSpawner->ProgressUpdate.addListener(*this,
                                              [this](float share) { slider->setValue(share); });
    startTask(initialize(std::move(callback)));
}

Task ARSetup::initialize(std::function<void()> callback) {
    // A session that tracks at once must not get ahead of start(), which fetches the texts' words.
    co_await waitUntil(
        [this] { return started_ && session->trackingState() != TrackingState::None; });
    const Handle<CameraBackground> background = object().findInChildren<CameraBackground>();
    co_await waitUntil([&] { return background->isRendering(); });
    // Called only once the camera's image is being drawn, so that CoreSetup can switch its own
    // camera off without leaving a gap.
    callback();
    placeholderSpawner->SpawnBundle();
    bundleSpawner->SpawnBundle();
    updateBottomPane(prescan);
}

void ARSetup::BeginScanning() {
    // Ends an earlier search, and an announcement still waiting for the download. Otherwise two
    // searches would move the same placeholder, or a late announcement would replace the scanning
    // instruction.
    stopTasks(kPlacing);
    updateBottomPane(scanstart);
    // Must be cleared before the search starts, since its loop runs only while this is false.
    tappedToPlace_ = false;
    explainsLostTracking_ = false;
    arp_->setEnabled(true);
    camera_ = object().findInChildren<Camera>();
    // On a first scan the placeholder may not have been made yet. On a rescan it is hidden until
    // aimAt() hits a plane again.
    if (const Handle<SceneObject>& placeholder = placeholderSpawner->instantiatedObject()) {
        placeholder->setActive(false);
    }
    startTask(searchForSurface(), kPlacing);
}

Task ARSetup::searchForSurface() {
    // Until the next hit on a plane Placed() does nothing, and that hit shows the placeholder
    // again.
    foundSurface_ = false;
    currentlyOverSurface_ = false;
    std::vector<PlaneRaycaster::Hit> hits;
    // The loop moves the placeholder itself, so it cannot begin before the spawner has made it.
    co_await waitUntil([this] { return isComplete(placeholderSpawner); });
    const Handle<SceneObject> placeholder = placeholderSpawner->instantiatedObject();
    // The middle of the screen in pixels: (540, 960) on a screen of 1080 by 1920.
    const Vec2 aim(platform().screen.size() / 2);

    while (!tappedToPlace_) {
        arm_->raycast(camera_->rayThrough(aim), hits);
        arp_->setPlanesVisible(true);
        if (hits.empty()) {
            currentlyOverSurface_ = false;
            explainLostTracking();
        } else {
            aimAt(hits.front(), *placeholder);
        }
        co_await nextFrame();
    }
}

void ARSetup::explainLostTracking() {
    const NotTrackingReason reason = session->notTrackingReason();
    // Relies on the order of the enum: reasons up to Initializing count as no error, and those
    // above it have their text in `errorMessages` under their own number. Unsupported matches
    // neither branch and leaves the pane as it is.
    if (reason > NotTrackingReason::Initializing && reason != NotTrackingReason::Unsupported) {
        updateBottomPane(at(errorMessages, static_cast<int>(reason)));
        // Remembered so that the scanning text returns once, and only after an error was shown. If
        // the aim merely slips off a plane, `tapToPlace` stays on the pane.
        explainsLostTracking_ = true;
    } else if (reason <= NotTrackingReason::Initializing &&
               std::exchange(explainsLostTracking_, false)) {
        updateBottomPane(scanstart);
    }
}

void ARSetup::aimAt(const PlaneRaycaster::Hit& hit, SceneObject& placeholder) {
    // True only on the first frame over a surface, so the pane is not laid out anew on each frame
    // that stays there.
    if (!std::exchange(currentlyOverSurface_, true)) {
        updateBottomPane(tapToPlace);
        // `tapToPlace` has just replaced any error text, so there is none left to take back.
        explainsLostTracking_ = false;
    }
    SceneObject* plane = arp_->objectOf(hit.planeId);
    // The ray may hit a plane that has no object. The placeholder then keeps its place for this
    // frame.
    if (!plane) {
        return;
    }
    select(*plane);

    const Vec3 toCamera = camera_->transform().position() - hit.position;
    placeholder.transform().setPosition(hit.position);
    // Dropping the height keeps the placeholder upright while it turns towards the camera. With
    // the camera at (1, 1.6, 2) and the hit at the origin, it looks along (1, 0, 2).
    placeholder.transform().setRotation(rotationLookingAlong({toCamera.x, 0, toCamera.z}));
    // Once in each search: later hits only move the placeholder, and its author's event is not
    // raised again.
    if (!std::exchange(foundSurface_, true)) {
        placeholder.setActive(true);
        if (auto* events = scene().find<Placeholder>()) {
            events->BeginPlacing();
        }
    }
}

void ARSetup::select(SceneObject& plane) {
    // Needed for more than speed: for the same plane the code below would set "selected" and then
    // clear it again.
    if (selectedPlane_.get() == &plane) {
        return;
    }
    plane.get<Animator>().setBool("selected", true);
    if (selectedPlane_) {
        selectedPlane_->get<Animator>().setBool("selected", false);
    }
    selectedPlane_ = plane;
}

void ARSetup::Placed() {
    if (!foundSurface_) {
        return;
    }
    // Shares the name of the search's tasks, so that a rescan also ends this wait.
    startTask(announceDownload(), kPlacing);
    // The search sees this at its next check and stops, which leaves the placeholder at its last
    // position.
    tappedToPlace_ = true;
    if (auto* events = scene().find<Placeholder>()) {
        events->Place();
    }
    logSection(AnalyticsLogger::StartupSection::PlaceholderPlaced);
}

Task ARSetup::announceDownload() {
    // If the experience is there already, the waiting text is skipped and the final one shown at
    // once.
    if (!isComplete(bundleSpawner)) {
        updateBottomPane(finishedPreDownload);
        co_await waitUntil([this] { return isComplete(bundleSpawner); });
    }
    updateBottomPane(finishedDownload);
}

void ARSetup::BeginExperience() {
    logSection(AnalyticsLogger::StartupSection::ExperienceStarted);
    // Both spawners must have made their objects by now, as both are dereferenced here.
    SceneObject& placeholder = *placeholderSpawner->instantiatedObject();
    SceneObject& experience = *bundleSpawner->instantiatedObject();
    // The pose and the scale are taken over before the two are swapped, so the experience appears
    // exactly where the placeholder stood.
    experience.transform().setPosition(placeholder.transform().position());
    experience.transform().setRotation(placeholder.transform().rotation());
    experience.transform().setLocalScale(placeholder.transform().localScale());
    placeholder.setActive(false);
    experience.setActive(true);
    // No new surfaces are needed from here on. BeginScanning() turns the detection on again.
    arp_->setEnabled(false);
    startTask(fadeOut());
}

Task ARSetup::fadeOut() {
    const auto scalePlanes = [this](float scale) {
        arp_->forEachPlane(
            [&](SceneObject& plane) { plane.transform().setLocalScale(Vec3(scale)); });
    };
    const Handle<CanvasGroup> group =
        required(object().findInChildren<Canvas>(), "there is no canvas")
            .object()
            .get<CanvasGroup>();
    // Comes before the fade, so that a button that is still half visible no longer reacts.
    group->interactable = false;
    while (group->alpha > kFadedAlpha) {
        group->alpha -= kFadeStep;
        try {
            // The planes shrink in step with the canvas: at an alpha of 0.5 they have half their
            // size.
            scalePlanes(group->alpha);
        } catch (const SceneError&) {
            // Failing to scale the planes must not stop the guidance from fading, so it is logged
            // and the loop goes on.
            scene().log().info("Issue with null trackables, ARSetup 210.");
        }
        co_await waitSeconds(kFadeStepSeconds);
    }
    group->object().setActive(false);
    arp_->setPlanesVisible(false);
    // Out of sight they get their size back, or there would be nothing to drag a model along.
    scalePlanes(1);
}

void ARSetup::logSection(AnalyticsLogger::StartupSection section) const {
    // The logger is optional: without one in the scene, placing works the same and nothing is
    // logged.
    if (analytics_) {
        analytics_->LogStartupCompletedSection(section);
    }
}

}  // namespace lumenstage
