// One run of the game with all it needs around it: the pack, the save directory and a server. It has no window.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/application.h"
#include "engine/scene/geometry.h"
#include "server/local_server.h"

namespace desktop {

struct HostOptions {
    /// Empty for the pack that was baked beside the program.
    std::string assets;
    /// Empty for the user's data directory.
    std::string saveDir;
    /// Empty for the server that the build names or, if it names none, a local one inside this process.
    std::string serverUrl;
    engine::Size size{540, 960};
    /// Whether the log's trace of normal operation reaches standard error too; warnings and errors always do.
    bool verbose = false;
    /// The database file is chosen by the host.
    server::LocalServer::Options localServer;
    /// For a host that draws: the first screen's pictures are decoded on other threads from the start, premultiplied
    /// as the window's painter draws them.
    bool decodesStartPicturesAhead = false;
};

class Host {
public:
    /// Throws std::runtime_error, with a line for the player, when the pack or the save directory is unusable.
    explicit Host(HostOptions options);
    /// Ends the game, which saves, and frees everything that it made.
    ~Host();

    /// Shows the first scene, for a screen of the director's frame size.
    void launch();
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return inBackground_; }
    /// Leaves the game without its server, as a broken connection would.
    void stopLocalServer() { server_.reset(); }

private:
    std::unique_ptr<server::LocalServer> server_;
    std::unique_ptr<engine::Application> application_;
    bool launched_ = false;
    bool inBackground_ = false;
};

}  // namespace desktop
