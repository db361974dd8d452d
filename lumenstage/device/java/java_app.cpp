/*
 * Runs methods on the Java side of the host app, each inside a JavaScope of its own that ends when
 * the function returns. The VM and the activity are kept as untyped pointers, which spares the
 * header from including JNI, and get their types back just before use. No Java object is carried
 * from one call to the next.
 */
#include "lumenstage/device/java/java_app.h"

#include "lumenstage/device/host/host_link.h"
#include "lumenstage/device/java/java_scope.h"

namespace lumenstage {
namespace {

constexpr jint kStartInNewTask = 0x10000000;

// The scope is built directly in the caller's variable, which works although JavaScope cannot be
// copied.
JavaScope visit(void* vm, void* activity) {
    return {*static_cast<JavaVM*>(vm), static_cast<jobject>(activity)};
}

}  // namespace

std::optional<JavaApp> JavaApp::of(const HostLink& host) {
    // The VM alone decides. The activity may be null, in which case classes are found without its
    // loader.
    if (void* vm = host.get(&lumenstage_host::java_vm)) {
        return JavaApp(vm, host.get(&lumenstage_host::java_activity));
    }
    return std::nullopt;
}

void JavaApp::callStatic(const std::string& className, const std::string& method) const {
    JavaScope java = visit(vm_, activity_);
    const jclass type = java.findClass(className);
    // The instance is not kept: it is made for what its constructor does before the static method
    // runs.
    java.create(type, "()V");
    java.callStatic(type, method.c_str(), "()V");
}

void JavaApp::call(const std::string& className, const std::string& method,
                   const std::string& argument) const {
    JavaScope java = visit(vm_, activity_);
    const jobject instance = java.create(java.findClass(className), "()V");
    // A class without a void method of this name that takes one String makes the lookup throw.
    java.call(instance, method.c_str(), "(Ljava/lang/String;)V", java.text(argument));
}

void JavaApp::openSettingsPage() const {
    JavaScope java = visit(vm_, activity_);
    const auto activity = static_cast<jobject>(activity_);
    // With a null activity the function ends here, since the scope refuses to call a missing
    // object.
    const jobject package = java.call(activity, "getPackageName", "()Ljava/lang/String;");
    // For an app named com.example.app this gives package:com.example.app. The last argument is a
    // null fragment, typed as an object so that it passes correctly through the variadic call.
    const jobject address =
        java.callStatic(java.findClass("android.net.Uri"), "fromParts",
                        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Landroid/net/Uri;",
                        java.text("package"), package, jobject());
    const jobject intent = java.create(
        java.findClass("android.content.Intent"), "(Ljava/lang/String;Landroid/net/Uri;)V",
        java.text("android.settings.APPLICATION_DETAILS_SETTINGS"), address);
    // This call and the next return the intent itself, so their results can be dropped.
    java.call(intent, "addCategory", "(Ljava/lang/String;)Landroid/content/Intent;",
              java.text("android.intent.category.DEFAULT"));
    java.call(intent, "setFlags", "(I)Landroid/content/Intent;", kStartInNewTask);
    java.call(activity, "startActivity", "(Landroid/content/Intent;)V", intent);
}

}  // namespace lumenstage
