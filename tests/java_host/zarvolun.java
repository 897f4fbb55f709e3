package com.pelquin.zarvolun;

/** A host activity that remembers what it is told. It lacks getDeviceInfo on purpose. */
public class zarvolun {
    static {
        System.loadLibrary("zarvolun");
    }

    private static String clipboard;
    private static String uuid;
    private static String lastCall;

    private native void admobFullShow();
    private native void admobFullLoad();
    private native void isInstallApp1(boolean installed);

    static void setClipboardText(String text) { clipboard = text; lastCall = "clipboard " + text.codePoints().count(); }
    static String getClipboardText() { return clipboard; }
    static void setUUID(String id) { uuid = id; }
    static String getUUID() { return uuid; }
    static void setClientPush(String text, int delay, int id) { lastCall = "push [" + text + "] " + delay + " " + id; }
    static void setIsPush(boolean on) { lastCall = "isPush " + on; }

    static void note() { lastCall = "nothing"; }
    static void note(boolean value) { lastCall = "boolean " + value; }
    static void note(int value) { lastCall = "int " + value; }
    static void note(double value) { lastCall = "double " + value; }
    static void note(String value) { lastCall = "string " + value; }
    static void fail() { throw new IllegalStateException(); }

    static String lastCall() { return lastCall; }

    static String callTheGame() {
        zarvolun activity = new zarvolun();
        activity.admobFullShow();
        activity.admobFullLoad();
        activity.isInstallApp1(true);
        return "linked";
    }
}
