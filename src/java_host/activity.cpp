/*
 * Calls static methods of one Java class through JNI and turns failures into empty results. The
 * constructor keeps the class, and each call then fetches its own thread's environment, looks the
 * method up and clears what Java threw.
 */
#include "java_host/activity.h"

namespace java_host {

Activity::Activity(JavaVM& machine, const char* classPath) : machine_(machine) {
    JNIEnv* env = environment();
    if (!env) return;
    const LocalRef<jclass> found{env->FindClass(classPath), {env}};
    // What FindClass returns is a local reference, tied to this thread and call; the global one
    // lasts until the destructor deletes it. If the class is not found, class_ stays null and find
    // refuses every later call.
    if (!clearException(*env)) class_ = static_cast<jclass>(env->NewGlobalRef(found.get()));
}

Activity::~Activity() {
    if (JNIEnv* env = environment(); env && class_) env->DeleteGlobalRef(class_);
}

std::optional<std::string> Activity::ask(const std::string& name) const {
    JNIEnv* env = environment();
    const jmethodID method = find(env, name, "()Ljava/lang/String;");
    if (!method) return std::nullopt;
    const LocalRef<jstring> answer{static_cast<jstring>(env->CallStaticObjectMethod(class_, method)), {env}};
    // The exception is cleared first, because most JNI calls are not allowed while one is pending.
    if (clearException(*env) || !answer) return std::nullopt;
    return fromJava(*env, answer.get());
}

JNIEnv* Activity::environment() const {
    JNIEnv* env = nullptr;
    return machine_.GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK ? env : nullptr;
}

jmethodID Activity::find(JNIEnv* env, const std::string& name, const std::string& descriptor) const {
    if (!env || !class_) return nullptr;
    const jmethodID method = env->GetStaticMethodID(class_, name.c_str(), descriptor.c_str());
    // An absent method makes Java throw NoSuchMethodError, which must not stay pending for the
    // next call.
    return clearException(*env) ? nullptr : method;
}

bool Activity::clearException(JNIEnv& env) {
    if (!env.ExceptionCheck()) return false;
    env.ExceptionClear();
    return true;
}

}  // namespace java_host
