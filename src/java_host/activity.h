// The host's activity class, whose static methods the game calls by name and descriptor.
// A method that is absent, or that throws, does nothing and gives nothing.
#pragma once

#include <jni.h>

#include <optional>
#include <string>

#include "java_host/java_strings.h"

namespace java_host {

class Activity {
public:
    /// Looks the class up at once: only the thread that loads the library can see the application's classes.
    Activity(JavaVM& machine, const char* classPath);
    ~Activity();
    Activity(const Activity&) = delete;
    Activity& operator=(const Activity&) = delete;

    /// Calls a method that returns nothing. Its descriptor follows from the arguments.
    template <class... Arguments>
    void call(const std::string& name, const Arguments&... arguments) const {
        JNIEnv* env = environment();
        const std::string descriptor = (std::string("(") + ... + typeCode(arguments)) + ")V";
        if (const jmethodID method = find(env, name, descriptor)) {
            env->CallStaticVoidMethod(class_, method, raw(convert(*env, arguments))...);
            clearException(*env);
        }
    }

    /// Calls a method that takes nothing and returns a string.
    std::optional<std::string> ask(const std::string& name) const;

private:
    static const char* typeCode(bool) { return "Z"; }
    static const char* typeCode(int) { return "I"; }
    static const char* typeCode(double) { return "D"; }
    static const char* typeCode(const std::string&) { return "Ljava/lang/String;"; }

    static auto convert(JNIEnv&, auto number) { return number; }
    static LocalRef<jstring> convert(JNIEnv& env, const std::string& text) { return toJava(env, text); }
    static auto raw(auto number) { return number; }
    static jstring raw(const LocalRef<jstring>& text) { return text.get(); }

    /// The calling thread's; null if Java does not know the thread.
    JNIEnv* environment() const;
    jmethodID find(JNIEnv* env, const std::string& name, const std::string& descriptor) const;
    static bool clearException(JNIEnv& env);

    JavaVM& machine_;
    jclass class_ = nullptr;
};

}  // namespace java_host
