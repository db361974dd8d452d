#pragma once

#include <string>

#include <jni.h>

namespace lumenstage {

/// One visit to a Java VM. It attaches the thread if need be and releases every object made during
/// the visit. A Java exception is cleared and thrown as std::runtime_error with its description.
class JavaScope {
public:
    /// Classes are looked up through the loader of `activity`, if there is one: on Android a thread
    /// that native code has attached sees none of the app's classes by itself.
    JavaScope(JavaVM& vm, jobject activity);
    ~JavaScope();
    JavaScope(const JavaScope&) = delete;
    JavaScope& operator=(const JavaScope&) = delete;

    /// `name` is written with dots.
    jclass findClass(const std::string& name);
    jstring text(const std::string& utf8);

    template <typename... Arguments>
    jobject create(jclass type, const char* signature, Arguments... arguments) {
        const jmethodID constructor = checked(env_->GetMethodID(type, "<init>", signature));
        return checked(env_->NewObject(type, constructor, arguments...));
    }

    /// Gives null for a method that returns nothing, as does `callStatic`.
    template <typename... Arguments>
    jobject call(jobject object, const char* name, const char* signature, Arguments... arguments) {
        const jmethodID method = checked(env_->GetMethodID(classOf(object), name, signature));
        if (returnsNothing(signature)) {
            env_->CallVoidMethod(object, method, arguments...);
            return checked(nullptr);
        }
        return checked(env_->CallObjectMethod(object, method, arguments...));
    }

    template <typename... Arguments>
    jobject callStatic(jclass type, const char* name, const char* signature,
                       Arguments... arguments) {
        const jmethodID method = checked(env_->GetStaticMethodID(type, name, signature));
        if (returnsNothing(signature)) {
            env_->CallStaticVoidMethod(type, method, arguments...);
            return checked(nullptr);
        }
        return checked(env_->CallStaticObjectMethod(type, method, arguments...));
    }

private:
    static bool returnsNothing(std::string_view signature) { return signature.ends_with(")V"); }

    template <typename Result>
    Result checked(Result result) {
        throwPendingException();
        return result;
    }

    jclass classOf(jobject object);
    void throwPendingException();
    void detachIfAttachedHere();

    JavaVM& vm_;
    jobject activity_;
    JNIEnv* env_ = nullptr;
    bool attachedHere_ = false;
};

}  // namespace lumenstage
