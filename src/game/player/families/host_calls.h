// What the game tells of its build, and its calls to methods of the host by name.
#pragma once

#include <string>

namespace family {

class HostCalls {
public:
    /// 1 for the live server, 2 for the test server with debug output.
    static int getGameMode();
    static float getGameVersion() { return 1.1011f; }

    static void jniVoid(const std::string& method);
    static void jniBool(const std::string& method, bool argument);
    static void jniInteger(const std::string& method, int argument);
    static void jniDouble(const std::string& method, double argument);
    static void jniString(const std::string& method, const std::string& argument);
};

}  // namespace family
