// What a host calls in the program that it runs.
#pragma once

namespace engine {

class Application {
public:
    virtual ~Application() = default;

    /// Sets up the display and runs the first scene. Returns whether the program can run.
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    /// The last call, while the scenes are still alive: the window was closed or the program asked to end.
    virtual void terminate() = 0;
};

}  // namespace engine
