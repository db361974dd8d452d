/*
 * Checks how permission requests are answered, joined and reported, on Android names first and
 * then on iOS. A test asks the manager for a permission, lets the fake platform answer, and reads
 * the returned task, the log and the analytics events. An active request may leave its task
 * waiting until that answer comes, so the order of request, answer and check matters.
 */
#include "lumenstage/core/permissions/nc_permissions_manager.h"
#include "tests/lumenstage/support/scene_test.h"

namespace lumenstage {
namespace {

using enum PermissionResult;
using enum PermissionType;

class PermissionsTest : public SceneTest {
protected:
    PermissionsTest() {
        loadComponents(R"({"type": "NCPermissionsManager"}, {"type": "AnalyticsLogger"})");
        step();
        // Drops what start-up itself reported, since reportedGrants() expects nothing but grant
        // events.
        platform.analytics.events.clear();
    }

    NCPermissionsManager& manager() { return component<NCPermissionsManager>(); }

    // Gives one line per event in the order sent, such as "Camera yes", and fails the running test
    // on an event of another name.
    Lines reportedGrants() const {
        Lines grants;
        for (const auto& event : platform.analytics.events) {
            EXPECT_EQ(event.name, "Permission Grant");
            grants.push_back(event.get<std::string>("Permission Type") +
                             (event.get<bool>("Permission Result") ? " yes" : " no"));
        }
        return grants;
    }
};

TEST_F(PermissionsTest, ActiveRequestsPromptAndReportWhilePassiveOnesOnlyLook) {
    for (const auto refusal : {PermissionAnswer::Denied, PermissionAnswer::DeniedForGood}) {
        const auto task = manager().RequestActivePermissions(Location);
        EXPECT_TRUE(task->keepWaiting());
        platform.permissions.answer(refusal);
        EXPECT_EQ(task->Result, Denied);
        // Even after a refusal for good, a passive look gives FirstTimeUser and not Denied.
        EXPECT_EQ(manager().RequestPassivePermissions(Location)->Result, FirstTimeUser);
    }
    platform.permissions.granted.insert("android.permission.RECORD_AUDIO");
    EXPECT_EQ(manager().RequestPassivePermissions(Microphone)->Result, Authorized);
    // A permission already held is authorized without a prompt, but the active request is still
    // reported. The passive look before it adds no line.
    EXPECT_EQ(manager().RequestActivePermissions(Microphone)->Result, Authorized);

    EXPECT_TRUE(platform.permissions.prompts.empty());
    EXPECT_EQ(reportedGrants(), (Lines{"android.permission.ACCESS_FINE_LOCATION no",
                                       "android.permission.ACCESS_FINE_LOCATION no",
                                       "android.permission.RECORD_AUDIO yes"}));
}

TEST_F(PermissionsTest, ASecondRequestJoinsThePendingOne) {
    const auto task = manager().RequestActivePermissions(Camera);
    // The pending task is shared even when another permission is asked for, so the microphone
    // request gets the camera's task. Callers must not take its result as an answer about their
    // own permission.
    EXPECT_EQ(manager().RequestActivePermissions(Microphone), task);
    EXPECT_EQ(manager().RequestPassivePermissions(Camera), task);
    run(1);
    EXPECT_EQ(takeErrors(), Lines(2, "Simultaneous Requests!"));
    EXPECT_EQ(platform.permissions.prompts.size(), 1);
}

TEST_F(PermissionsTest, AnAnswerAfterTheManagerIsGoneIsDropped) {
    manager().RequestActivePermissions(Camera);
    object("Subject").destroy();
    step();
    // The prompt outlives the object that opened it, so a late answer must neither reach the
    // destroyed manager nor be reported.
    platform.permissions.answer(PermissionAnswer::Granted);
    EXPECT_EQ(reportedGrants(), Lines{});
}

TEST_F(PermissionsTest, AFailureToOpenTheSettingsIsOnlyLogged) {
    manager().OpenPermissionSettings();
    EXPECT_EQ(platform.permissions.settingsPagesOpened, 1);
    platform.permissions.settingsPageMissing = true;
    manager().OpenPermissionSettings();
    EXPECT_EQ(takeErrors(), Lines{"No settings page"});
}

TEST_F(PermissionsTest, IosHasItsOwnRoad) {
    platform.application.given.system = OperatingSystem::Ios;
    const auto task = manager().RequestActivePermissions(Camera);
    platform.permissions.answer(PermissionAnswer::Granted);
    // Here a step lies between the answer and the result, unlike in the Android test above.
    step();
    EXPECT_EQ(task->Result, Authorized);
    EXPECT_EQ(platform.log.infos, (Lines{"active", "iOS asking for permission for Camera",
                                         "Name: Back Camera", "Permission returned: True"}));
    EXPECT_EQ(reportedGrants(), Lines{"Camera yes"});

    // A permission without an iOS mapping counts as authorized, and the error in the log is the
    // one sign of it.
    EXPECT_EQ(manager().RequestPassivePermissions(Location)->Result, Authorized);
    EXPECT_EQ(takeErrors(), Lines{"IOS Auth Mode not mapped: Location"});
}

}  // namespace
}  // namespace lumenstage
