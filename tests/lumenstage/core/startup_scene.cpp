/*
 * Builds the start-up scene from JSON and plays the outside world for it: the manifest, the two
 * bundles and the pose of the camera. The constructor loads the scene with a generated animator
 * controller; select() then names the experience and answers the manifest request. The deliver
 * functions answer the bundle requests that follow from this, so they come after select(). Each
 * helper also runs the scene for a while, so that callers can check the outcome directly.
 */
#include "tests/lumenstage/core/startup_scene.h"

#include "lumenstage/scene/math/rotations.h"
#include "lumenstage/utilities/text_tools.h"
#include "tests/lumenstage/support/zip_file.h"

namespace lumenstage {
namespace {

// CONTROLLER is replaced before loading; until then the text is not valid JSON. Components refer
// to objects by name, and "." means their own object. The AR branch starts inactive, with its
// session and plane detection disabled. Both spawners create deactivated copies, so something else
// must show them. Each error message has its own index as header, and {surface} and {advice} are
// filled in when the text is shown.
constexpr char kScene[] = R"({"name": "Start-up",
  "components": [
    {"type": "Masterlist"}, {"type": "AnalyticsLogger"}, {"type": "NCPermissionsManager"},
    {"type": "EventCameraFix"}],
  "children": [
    {"name": "Controller", "components": [
      {"type": "Animator", "controller": CONTROLLER},
      {"type": "CoreSetup", "requestPermissionParent": "Request", "openSettingsParent": "Settings",
       "NonARCamera": "Plain camera", "arSetup": "AR", "placeholderSpawner": "Placeholders",
       "bundleSpawner": "Experiences", "nonARProgressSlider": "Progress",
       "defaultVideo": "any.webm", "floorVideo": "floor.webm", "videoAssignees": ["Video"]}]},
    {"name": "Request", "active": false}, {"name": "Settings", "active": false},
    {"name": "Progress", "active": false, "components": [{"type": "Slider"}]},
    {"name": "Plain camera", "components": [{"type": "Camera"}]},
    {"name": "Placeholders", "components": [{"type": "AssetBundleSpawner", "spawnDeactivated": true}]},
    {"name": "Experiences", "components": [{"type": "AssetBundleSpawner", "spawnDeactivated": true}]},
    {"name": "AR", "active": false,
     "components": [
       {"type": "ArSession", "enabled": false}, {"type": "PlaneRaycaster"},
       {"type": "PlaneDetection", "enabled": false, "planeTemplate": {"name": "Plane", "layer": 9,
        "components": [{"type": "MeshRenderer"}, {"type": "MeshCollider"}, {"type": "Animator",
          "controller": {"parameters": {"selected": "bool"}, "states": [{"name": "Idle"}]}}]}},
       {"type": "ARSetup", "session": ".", "placeholderSpawner": "Placeholders",
        "bundleSpawner": "Experiences", "BottomPane": "Pane", "ARIcon": "Icon",
        "StartButton": "Start", "RescanButton": "Rescan", "ContinueButton": "Continue",
        "Header": "Header", "Body": "Body", "VideoDisplay": "Video", "HandDisplay3D": "Hand",
        "tapButton": "Tap", "paginator": "Dots", "slider": "Bar",
        "prescan": {"headerText": "prescan {surface}", "bodyText": "{advice}!", "startButton": true},
        "scanstart": {"headerText": "scanstart", "video": true, "paginationStatus": "two"},
        "tapToPlace": {"headerText": "tapToPlace", "tapButton": true, "paginationStatus": "three"},
        "finishedPreDownload": {"headerText": "finishedPreDownload", "paginationStatus": "slider"},
        "finishedDownload": {"headerText": "finishedDownload", "paginationStatus": "none"},
        "errorMessages": [{"headerText": "0"}, {"headerText": "1"}, {"headerText": "2"},
          {"headerText": "3"}, {"headerText": "4"}, {"headerText": "5"}, {"headerText": "6"},
          {"headerText": "7"}]}],
     "children": [
       {"name": "AR camera",
        "components": [{"type": "Camera"}, {"type": "TrackedCamera"}, {"type": "CameraBackground"}]},
       {"name": "Pane", "components": [{"type": "Canvas"}, {"type": "CanvasGroup"}], "children": [
         {"name": "Header", "components": [{"type": "Text"}]},
         {"name": "Body", "components": [{"type": "Text"}]},
         {"name": "Bar", "components": [{"type": "Slider"}]},
         {"name": "Video", "active": false,
          "components": [{"type": "Image"}, {"type": "VideoPlayer"}, {"type": "StartVideo"}]},
         {"name": "Dots", "children": [{"name": "Dot 1"}, {"name": "Dot 2"}, {"name": "Dot 3"}],
          "components": [{"type": "ObjectPhaser", "phases": [
            {"ActiveAlone": ["Dot 1"]}, {"ActiveAlone": ["Dot 2"]}, {"ActiveAlone": ["Dot 3"]}]}]},
         {"name": "Icon"}, {"name": "Start"}, {"name": "Rescan"}, {"name": "Continue"},
         {"name": "Hand"}, {"name": "Tap"}]}]}]})";

// Makes one trigger, one state and one transition per name. The transitions name no state to
// leave, so the triggers can be recorded one after another in whatever order they fire. Each state
// calls Record at time 0, so entering it is enough. A trigger missing from this list would leave
// no trace in takeRecorded().
std::string recordingController() {
    std::string parameters;
    std::string states = R"({"name": "Waiting"})";
    std::string transitions;
    for (const char* trigger :
         {"Experience is AR", "Experience is not AR", "Permissions not yet granted",
          "Permissions granted", "AR initialized", "Bundle downloaded",
          "Experience cannot be shown"}) {
        // Each piece starts with a comma, for instance ,"AR initialized": "trigger", so that
        // pieces can simply be appended.
        parameters += replaceAll(R"(,"$": "trigger")", "$", trigger);
        transitions += replaceAll(R"(,{"to": "$", "when": ["$"]})", "$", trigger);
        states +=
            replaceAll(R"(,{"name": "$", "events": [{"time": 0, "calls": [{"target": "<probe>",
            "component": "Probe", "operation": "Record", "argument": "$"}]}]})",
                       "$", trigger);
    }
    // substr(1) drops the first comma and needs at least one trigger, as it throws on an empty
    // string. The states keep theirs, because "Waiting" stands before it.
    return R"({"parameters": {)" + parameters.substr(1) + R"(}, "states": [)" + states +
           R"(], "transitions": [)" + transitions.substr(1) + "]}";
}

}  // namespace

StartupTest::StartupTest() {
    load(replaceAll(kScene, "CONTROLLER", recordingController()));
    step();
}

// The message comes first, since it leads to the manifest request that is answered next. `members`
// goes into the JSON unchanged after a comma, so it must hold at least one member.
void StartupTest::select(const std::string& members) {
    scene.sendMessage("Start-up", "DesignateExperience", "moon");
    platform.http.answer(kRepository + "masterlist.json",
                         R"({"experiences": [{"name": "moon", )" + members + "}]}");
    run(0.1);
}

// The collider and the ModelMover let the model be dragged once the experience has begun.
void StartupTest::deliverExperience() {
    platform.http.answer(kExperienceUrl, bundleOf(R"({"name": "Moon",
        "components": [{"type": "BoxCollider"}, {"type": "ModelMover"}]})"));
    run(0.4);
}

// The placeholder's events go to a Probe on the same object, so "placing" and "placed" turn up in
// takeRecorded() among the animator's triggers.
void StartupTest::deliverPlaceholder() {
    platform.http.answer(kPlaceholderUrl, bundleOf(R"({"name": "Ghost", "components": [
        {"type": "Probe"}, {"type": "Placeholder",
         "Placing": [{"component": "Probe", "operation": "Record", "argument": "placing"}],
         "Placed": [{"component": "Probe", "operation": "Record", "argument": "placed"}]}]})"));
    run(0.4);
}

void StartupTest::aimAt(Vec3 ground) {
    // One down for one forward is a pitch of 45 degrees, so the middle of the view falls exactly
    // on the point. For (1, 0.5, 0) the camera is at (1, 1.5, -1).
    platform.ar.track({ground + Vec3(0, 1, -1), rotationFromEuler({45, 0, 0})});
    step(2);
}

Lines StartupTest::sections() const {
    Lines names;
    for (const auto& event : platform.analytics.events) {
        // Other events, such as permission grants, share the list and are passed over. The order
        // of sending is kept.
        if (event.name == "Startup Completed Section") {
            names.push_back(event.get<std::string>("Name"));
        }
    }
    return names;
}

}  // namespace lumenstage
