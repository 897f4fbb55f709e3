// What a Java host calls. The names are fixed by its package and class.
#include <jni.h>

#include "game/player/data_manager.h"
#include "java_host/activity.h"
#include "java_host/java_services.h"

extern "C" {

// Java runs this while it loads the library, which is the moment when the class can be looked up.
// The result tells it which JNI version the library needs.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    java_host::installServices(std::make_shared<java_host::Activity>(*machine, "com/pelquin/zarvolun/zarvolun"));
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_com_pelquin_zarvolun_zarvolun_admobFullShow(JNIEnv*, jobject) {
    // With no instance, the call is dropped.
    if (auto* player = C_DATA_MANAGER::getInstance()) player->adShowFull();
}

JNIEXPORT void JNICALL Java_com_pelquin_zarvolun_zarvolun_admobFullLoad(JNIEnv*, jobject) {
    if (auto* player = C_DATA_MANAGER::getInstance()) player->adLoadFull();
}

// Does nothing, but a native method that Java declares and calls must exist, or the call throws
// UnsatisfiedLinkError.
JNIEXPORT void JNICALL Java_com_pelquin_zarvolun_zarvolun_isInstallApp1(JNIEnv*, jobject, jboolean) {}
}
