/*
 * Runs the host classes against a real Java VM inside the test process and checks what the Java
 * side wrote to its journal. HostApplication and HostPermissions reach Java through a HostLink
 * that carries the VM and, where needed, an activity. The VM and its journal outlive each test, so
 * the tests compare only the end of the journal.
 */
#include <stdexcept>
#include <string>
#include <thread>

#include <gmock/gmock.h>
#include <jni.h>

#include "lumenstage/device/host/host_application.h"
#include "lumenstage/device/host/host_permissions.h"

namespace lumenstage {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr auto kActivity = "com.brenlow.native_ar.ConfigurableScenicPlayerActivity";
constexpr auto kBridge = "com.brenlow.plrgscenicframework.AnalyticsBridge";

/// A process can start only one VM, so the tests share it.
class JavaAppTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // The options point into these strings, which must therefore live until JNI_CreateJavaVM
        // returns. The check option makes the VM verify JNI calls while the tests run.
        std::string texts[] = {"-Djava.class.path=" HOST_CLASSES, "-Xcheck:jni", "-Xint", "-Xmx32m",
                               "-XX:+UseSerialGC"};
        std::vector<JavaVMOption> options;
        for (std::string& text : texts) {
            options.push_back({text.data()});
        }
        JavaVMInitArgs arguments{JNI_VERSION_1_6, static_cast<jint>(options.size()),
                                 options.data()};
        ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments), JNI_OK);
    }

    static jobject makeActivity() {
        const jclass type =
            env->FindClass("com/brenlow/native_ar/ConfigurableScenicPlayerActivity");
        // AllocObject runs no constructor. The global reference is needed because a local one is
        // valid only on the thread that created it, and one test uses the activity from another
        // thread.
        return env->NewGlobalRef(env->AllocObject(type));
    }

    static std::string journal() {
        const jclass type = env->FindClass("journal/Journal");
        // The text travels as bytes because JNI's own string functions use a modified UTF-8, which
        // would encode the emoji differently.
        const auto bytes = static_cast<jbyteArray>(
            env->CallStaticObjectMethod(type, env->GetStaticMethodID(type, "read", "()[B")));
        EXPECT_FALSE(env->ExceptionCheck());
        std::string text(env->GetArrayLength(bytes), 0);
        env->GetByteArrayRegion(bytes, 0, text.size(), reinterpret_cast<jbyte*>(text.data()));
        return text;
    }

    static inline JavaVM* vm = nullptr;
    // A JNIEnv belongs to one thread, here the one that created the VM, so other threads must not
    // use it.
    static inline JNIEnv* env = nullptr;
    HostLink host{{.java_vm = vm}};
    HostApplication application{host, {}};
};

TEST_F(JavaAppTest, MakesAnInstanceAndCallsTheMethodWithItsTextIntact) {
    application.callStatic(kActivity, "scenicReady");
    application.call(kBridge, "logTrackState", R"({"name":"Café 🌍"})");

    EXPECT_THAT(journal(),
                EndsWith("new activity\nscenicReady\nlogTrackState {\"name\":\"Café 🌍\"}\n"));
}

TEST_F(JavaAppTest, ThrowsWhatWentWrongAndStaysUsable) {
    EXPECT_THAT([&] { application.callStatic("com.example.Absent", "scenicReady"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Absent")));
    EXPECT_THAT([&] { application.call(kBridge, "logTrackAction", "{}"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("logTrackAction")));
    // Here the method itself throws, and the message of the Java exception must arrive in what().
    EXPECT_THAT([&] { application.call(kBridge, "logTrackLocation", "{}"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Locations are switched off")));
    EXPECT_THROW(HostPermissions(host, {}).openSettingsPage(), std::runtime_error);

    // JNI allows hardly any call while a Java exception is pending, so this works only if the
    // failures above left none behind.
    application.call(kBridge, "logTrackState", "still here");
    EXPECT_THAT(journal(), EndsWith("logTrackState still here\n"));
}

TEST_F(JavaAppTest, StartsTheSettingsPageFromAThreadThatJavaDoesNotKnow) {
    HostLink withActivity({.java_vm = vm, .java_activity = makeActivity()});

    // A new native thread has to be attached to the VM before it can call Java. JNI_EDETACHED
    // afterwards shows that the call also detached it, which JNI requires before the thread ends.
    std::thread([&] {
        HostPermissions(withActivity, {}).openSettingsPage();
        void* attached = nullptr;
        EXPECT_EQ(vm->GetEnv(&attached, JNI_VERSION_1_6), JNI_EDETACHED);
    }).join();

    EXPECT_THAT(journal(), EndsWith("start android.settings.APPLICATION_DETAILS_SETTINGS "
                                    "Uri[scheme=package, part=com.example.newsroom, fragment=null] "
                                    "android.intent.category.DEFAULT 0x10000000\n"));
}

}  // namespace
}  // namespace lumenstage
