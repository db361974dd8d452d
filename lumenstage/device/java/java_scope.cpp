/*
 * Gives native code a bounded stay in a Java VM. The constructor gets the thread's JNIEnv and
 * opens a frame for local references; the destructor closes the frame and then detaches the thread
 * if the scope had attached it. Java exceptions are picked up after a call and rethrown as C++
 * ones. A scope must stay on the thread that made it, because a JNIEnv is valid only there, and
 * references obtained through it must not be used after it.
 */
#include "lumenstage/device/java/java_scope.h"

#include <algorithm>
#include <stdexcept>

#include <QString>

namespace lumenstage {
namespace {

// The room asked for in advance, not a limit on how many references a visit may make.
constexpr jint kLocalReferences = 32;

/// Android declares the first parameter as JNIEnv**, and the JDK as void**.
template <typename Env>
jint attach(JavaVM& vm, jint (JavaVM::*function)(Env**, void*), JNIEnv** env) {
    // Env is deduced from the member pointer, so one call compiles against either declaration.
    return (vm.*function)(reinterpret_cast<Env**>(env), nullptr);
}

// The exception must already be cleared, as JNI forbids such calls while one is pending.
std::string describe(JNIEnv& env, jthrowable exception) {
    const jmethodID toString =
        env.GetMethodID(env.GetObjectClass(exception), "toString", "()Ljava/lang/String;");
    const auto description = static_cast<jstring>(env.CallObjectMethod(exception, toString));
    // toString is Java code too: it may throw or return null.
    if (env.ExceptionCheck() || !description) {
        env.ExceptionClear();
        return "A Java exception without a description";
    }
    // Both sides hold UTF-16, so the characters are copied straight into the string's buffer.
    QString text(env.GetStringLength(description), Qt::Uninitialized);
    env.GetStringRegion(description, 0, text.size(), reinterpret_cast<jchar*>(text.data()));
    return text.toStdString();
}

}  // namespace

JavaScope::JavaScope(JavaVM& vm, jobject activity) : vm_(vm), activity_(activity) {
    // Fails for a thread the VM does not know. Only a thread attached here is detached later;
    // otherwise an inner scope would cut off an outer one or a Java caller.
    if (vm.GetEnv(reinterpret_cast<void**>(&env_), JNI_VERSION_1_6) != JNI_OK) {
        if (attach(vm, &JavaVM::AttachCurrentThread, &env_) != JNI_OK) {
            throw std::runtime_error("Cannot attach to the Java VM");
        }
        attachedHere_ = true;
    }
    if (env_->PushLocalFrame(kLocalReferences) != JNI_OK) {
        env_->ExceptionClear();
        // The destructor does not run when a constructor throws, so the thread has to be detached
        // here.
        detachIfAttachedHere();
        throw std::runtime_error("The Java VM is out of memory");
    }
}

JavaScope::~JavaScope() {
    // Needs the JNIEnv, so it comes before detaching.
    env_->PopLocalFrame(nullptr);
    detachIfAttachedHere();
}

jclass JavaScope::findClass(const std::string& name) {
    if (activity_) {
        const jobject loader = call(activity_, "getClassLoader", "()Ljava/lang/ClassLoader;");
        return static_cast<jclass>(
            call(loader, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;", text(name)));
    }
    std::string path = name;
    // FindClass wants com/example/Player where loadClass takes com.example.Player.
    std::ranges::replace(path, '.', '/');
    return checked(env_->FindClass(path.c_str()));
}

jstring JavaScope::text(const std::string& utf8) {
    // NewStringUTF takes Java's own variant of UTF-8, which spells emoji differently.
    const QString utf16 = QString::fromStdString(utf8);
    return checked(env_->NewString(utf16.utf16(), utf16.size()));
}

jclass JavaScope::classOf(jobject object) {
    // GetObjectClass must not be given null, so a null target of a call becomes an exception here.
    if (!object) {
        throw std::runtime_error("A Java object is missing");
    }
    return env_->GetObjectClass(object);
}

void JavaScope::throwPendingException() {
    if (const jthrowable exception = env_->ExceptionOccurred()) {
        // Cleared first because describe makes JNI calls of its own.
        env_->ExceptionClear();
        throw std::runtime_error(describe(*env_, exception));
    }
}

void JavaScope::detachIfAttachedHere() {
    if (attachedHere_) {
        vm_.DetachCurrentThread();
    }
}

}  // namespace lumenstage
