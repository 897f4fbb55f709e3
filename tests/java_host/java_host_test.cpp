// Runs the bridge inside a real Java machine, against zarvolun.java.
#include <gtest/gtest.h>
#include <jni.h>

#include "engine/host/device.h"
#include "game/core/interface_jni.h"
#include "java_host/activity.h"

/// Lets `System.loadLibrary("zarvolun")` find the library inside this program.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad_zarvolun(JavaVM* machine, void* reserved) {
    JNI_OnLoad(machine, reserved);
    // A library linked into the program itself must report at least version 1.8 here, whatever its
    // own JNI_OnLoad returns.
    return JNI_VERSION_1_8;
}

namespace java_host {
namespace {

class JavaHost : public testing::Test {
protected:
    // A process can create only one Java machine, so all tests share it. It must exist before the
    // fixture is built, because `host` takes it by reference.
    static void SetUpTestSuite() {
        // The options want writable characters, and these strings must live until the machine has
        // been created.
        std::string classPath = "-Djava.class.path=" HOST_JAR, check = "-Xcheck:jni", interpret = "-Xint";
        JavaVMOption options[] = {{classPath.data()}, {check.data()}, {interpret.data()}};
        JavaVMInitArgs arguments{JNI_VERSION_1_8, std::ssize(options), options};
        JNIEnv* env = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&env), &arguments), JNI_OK);
    }

    std::string lastCall() const { return host.ask("lastCall").value_or("none"); }

    static inline JavaVM* machine = nullptr;
    Activity host{*machine, "com/pelquin/zarvolun/zarvolun"};
};

TEST_F(JavaHost, TextsCrossTheBridgeWhole) {
    InterfaceJNI::setClipboardText("a용사😀");
    // Four characters, though Java stores the last one as two units and so has a length of 5.
    EXPECT_EQ(lastCall(), "clipboard 4");
    EXPECT_EQ(InterfaceJNI::getClipboardText(), "a용사😀");
}

TEST_F(JavaHost, GettersFallBackWithoutAMethodOrAString) {
    EXPECT_EQ(InterfaceJNI::getDeviceInfo(), "N / A");
    EXPECT_EQ(InterfaceJNI::getUUID(), "N / A");
    InterfaceJNI::setUUID("player-7");
    EXPECT_EQ(InterfaceJNI::getUUID(), "player-7");
}

TEST_F(JavaHost, RemindersReachTheHost) {
    InterfaceJNI::setClientPush("", 3600, 7);
    EXPECT_EQ(lastCall(), "push [] 3600 7");
    InterfaceJNI::setIsPush(false);
    EXPECT_EQ(lastCall(), "isPush false");
}

TEST_F(JavaHost, ACallByNamePicksItsMethodByArgumentAndSurvivesFailures) {
    auto& methods = engine::service<engine::HostMethods>();
    const std::pair<engine::HostMethods::Argument, std::string> cases[] = {
        {{}, "nothing"}, {true, "boolean true"}, {-3, "int -3"}, {2.5, "double 2.5"}, {std::string("x"), "string x"}};
    for (const auto& [argument, heard] : cases) {
        // A missing method or one that fails must leave no Java exception pending, or the `note`
        // call after it could not go through.
        methods.call("absent", argument);
        methods.call("fail", {});
        methods.call("note", argument);
        EXPECT_EQ(lastCall(), heard);
    }
}

TEST_F(JavaHost, TheHostFindsTheExportedFunctions) {
    // Here Java calls into this program, which works only if the native functions are exported
    // under the names it looks for.
    EXPECT_EQ(host.ask("callTheGame"), "linked");
}

}  // namespace
}  // namespace java_host
