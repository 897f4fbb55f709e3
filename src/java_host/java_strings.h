// Local references and strings on the way to and from Java.
#pragma once

#include <jni.h>

#include <memory>
#include <string>
#include <string_view>

namespace java_host {

struct LocalRefRelease {
    void operator()(jobject object) const { env->DeleteLocalRef(object); }

    JNIEnv* env = nullptr;
};

/// The game loop never returns to Java, so nothing would release a local reference for it.
template <class Handle>
using LocalRef = std::unique_ptr<std::remove_pointer_t<Handle>, LocalRefRelease>;

// Both go through UTF-16: the interface's own "UTF" calls use a dialect that garbles emoji.
LocalRef<jstring> toJava(JNIEnv& env, std::string_view text);
std::string fromJava(JNIEnv& env, jstring text);

}  // namespace java_host
