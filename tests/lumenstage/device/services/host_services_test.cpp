/*
 * Drives the host services through a fake host made of C callbacks and checks both directions of
 * the traffic. Calls from a service to the host end up as lines in heard, in the order they were
 * made. Calls from the host, such as submit(), answer() and notify(), are made by the tests
 * themselves. Tracking frames and permission answers are held until beginFrame() or
 * deliverAnswers() hands them over. Comparing the whole of heard also shows that no unexpected
 * call was made.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "lumenstage/device/host/host_application.h"
#include "lumenstage/device/host/host_permissions.h"
#include "lumenstage/device/host/host_tracker.h"
#include "lumenstage/device/host/host_volumetrics.h"

namespace lumenstage {
namespace {

using testing::ElementsAre;

class HostServicesTest : public testing::Test {
protected:
    // The callbacks are plain C function pointers and cannot capture anything, so the fixture
    // comes back to them through the context pointer.
    static void note(void* context, std::string line) {
        static_cast<HostServicesTest*>(context)->heard.push_back(std::move(line));
    }

    // Declared before the host so that it exists whenever a callback writes to it.
    std::vector<std::string> heard;
    HostLink host{{
        .context = this,
        .log =
            [](void* self, int level, const char* text) {
                if (level == LUMENSTAGE_LOG_WARNING) {
                    note(self, std::string("warning: ") + text);
                }
            },
        .analytics_event = [](void* self, const char*, const char* json) { note(self, json); },
        .configure_ar_session =
            [](void* self, bool on, bool planes) {
                // Plane detection wins over the on flag, so each call leaves exactly one word.
                note(self, planes ? "planes" : on ? "on" : "off");
            },
        .open_stream = [](void* self, uint64_t, const char* url, bool) { note(self, url); },
        .close_stream = [](void* self, uint64_t) { note(self, "closed"); },
    }};
};

TEST_F(HostServicesTest, AnalyticsParametersKeepTheirOrderAndTypes) {
    HostApplication(host, {}).send("Event", {{"Time", 0.1F}, {"Result", true}, {"Name", "a\"b"}});
    // The order is that of sending, not of the alphabet. The float must appear as 0.1 and not with
    // the extra digits that widening it to a double would bring.
    EXPECT_THAT(heard, ElementsAre(R"({"Time":0.1,"Result":true,"Name":"a\"b"})"));
}

TEST_F(HostServicesTest, WhatAHostLacksFailsInPlaceOfHanging) {
    HostLink bare({});
    EXPECT_THROW(HostApplication(bare, {}).callStatic("a.B", "ready"), std::runtime_error);
    // A stream is returned even without a host to open it, and its failure is already waiting as a
    // notice.
    EXPECT_EQ(HostVolumetrics(bare).open("https://a.example", true)->takeNotice().value().kind,
              VolumetricNotice::Kind::OpenFailed);

    HostPermissions permissions(bare, {});
    std::vector<PermissionAnswer> answers;
    permissions.request("Camera", [&](PermissionAnswer answer) { answers.push_back(answer); });
    // The denial is not delivered from inside request(), so a caller is not called back before
    // request() returns.
    EXPECT_TRUE(answers.empty());
    // The request was already settled as denied, and this late grant must not change that.
    permissions.answer("Camera", PermissionAnswer::Granted);
    permissions.deliverAnswers();
    EXPECT_THAT(answers, ElementsAre(PermissionAnswer::Denied));
    EXPECT_THROW(permissions.openSettingsPage(), std::runtime_error);
}

TEST_F(HostServicesTest, TrackerShowsWholeFramesAndKeepsPlanesAfterDetection) {
    const float triangle[] = {0, 0, 1, 0, 0, 1};
    // The boundary holds x and y pairs: three points in six floats.
    const lumenstage_plane plane{.id = 7, .boundary = triangle, .point_count = 3};
    lumenstage_ar_frame frame{
        .tracking = LUMENSTAGE_TRACKING, .field_of_view = 50, .planes = &plane, .plane_count = 1};
    HostTracker tracker(host);
    // Nothing is sent to the host while the tracker is disabled. Enabling it then reports both
    // settings in one call, which is why heard starts with "planes".
    tracker.setPlaneDetection(true);
    tracker.setEnabled(true);
    tracker.submit(frame);
    // A submitted frame stays out of sight until beginFrame(), so readers do not see it change in
    // the middle of a frame.
    EXPECT_EQ(tracker.frame().state, TrackingState::None);
    tracker.beginFrame(true);
    EXPECT_EQ(tracker.frame().state, TrackingState::Tracking);

    tracker.setPlaneDetection(false);
    frame.plane_count = 0;
    tracker.submit(frame);
    frame.camera.position[0] = NAN;
    // A frame with a number that is not finite is rejected as a whole, and the valid one submitted
    // before it is still the next to be shown.
    EXPECT_THROW(tracker.submit(frame), std::invalid_argument);
    tracker.beginFrame(true);
    // The last frame listed no planes, but with detection off the ones already found stay.
    EXPECT_EQ(tracker.frame().planes.size(), 1);
    EXPECT_EQ(tracker.frame().camera, Pose());
    EXPECT_THAT(heard, ElementsAre("planes", "on"));
}

TEST_F(HostServicesTest, AFieldOfViewThatLooksLikeRadiansIsSaidOnce) {
    HostTracker tracker(host);
    // A usual angle such as 60 degrees is about 1.05 in radians, so a value of 1 suggests the
    // wrong unit.
    lumenstage_ar_frame frame{.tracking = LUMENSTAGE_TRACKING, .field_of_view = 1};
    tracker.submit(frame);
    tracker.submit(frame);
    frame.field_of_view = 60;
    tracker.submit(frame);
    EXPECT_THAT(heard, ElementsAre("warning: The AR frame's field of view is 1 degree, which no "
                                   "camera has: give it in degrees, not radians"));
}

TEST_F(HostServicesTest, AnAnswerThatNoRequestAwaitsIsSaidAndChangesNothing) {
    // The empty request callback leaves the request open until the test answers it. The log
    // callback is taken from the other host, and it works here because the context is the same.
    HostLink asking({.context = this,
                     .log = host.get(&lumenstage_host::log),
                     .request_permission = [](void*, const char*) {}});
    HostPermissions permissions(asking, {});
    std::vector<PermissionAnswer> answers;
    permissions.request("android.permission.CAMERA",
                        [&](PermissionAnswer answer) { answers.push_back(answer); });
    permissions.answer("android.permission.RECORD_AUDIO", PermissionAnswer::Granted);
    permissions.answer("camera", PermissionAnswer::Granted);
    permissions.answer("android.permission.CAMERA", PermissionAnswer::DeniedForGood);
    // The answer before this one closed the request at once, even though it has not been delivered
    // yet, so this one finds nothing waiting.
    permissions.answer("android.permission.CAMERA", PermissionAnswer::Granted);
    permissions.deliverAnswers();
    EXPECT_THAT(answers, ElementsAre(PermissionAnswer::DeniedForGood));
    EXPECT_THAT(heard, ElementsAre("warning: The app answered for android.permission.RECORD_AUDIO, "
                                   "which no request awaits",
                                   "warning: The app answered for \"camera\", which is no "
                                   "permission that the runtime asks for",
                                   "warning: The app answered for android.permission.CAMERA, "
                                   "which no request awaits"));
}

TEST_F(HostServicesTest, StreamsHearOnlyTheirOwnNotices) {
    HostVolumetrics volumetrics(host);
    // Resetting the only owner closes the stream immediately, before the second one opens.
    volumetrics.open("first", true).reset();
    const auto second = volumetrics.open("second", true);

    // Streams are numbered from 1 in the order of opening. This notice is for the closed stream
    // and must not reach the second.
    volumetrics.notify(1, LUMENSTAGE_STREAM_ENDED, 0);
    volumetrics.notify(2, LUMENSTAGE_STREAM_OPEN_FAILED, 5);
    volumetrics.setProgress(2, 0.5F, 7);

    EXPECT_EQ(second->takeNotice().value().reason, VolumetricOpenResult::InvalidUrl);
    EXPECT_FALSE(second->takeNotice());
    // The buffered value of 7 is cut down to 1.
    EXPECT_EQ(std::pair(second->downloaded(), second->buffered()), std::pair(0.5F, 1.0F));
    // No second "closed" appears because the second stream is still alive here.
    EXPECT_THAT(heard, ElementsAre("first", "closed", "second"));
}

}  // namespace
}  // namespace lumenstage
