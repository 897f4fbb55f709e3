#include "desktop/host.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "desktop/notices.h"
#include "desktop/pack_check.h"
#include "engine/animation/armature_store.h"
#include "engine/files/file_system.h"
#include "engine/files/json_file.h"
#include "engine/files/writes_in_turn.h"
#include "engine/host/log.h"
#include "engine/render/sprite_frames.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "game/app/application.h"
#include "game/online/server_root.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

/// The programs are in build/PRESET/bin, the pack in build/assets.
fs::path defaultPack() {
    return fs::canonical("/proc/self/exe").parent_path().parent_path().parent_path() / "assets";
}

fs::path defaultSaveDir() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "zarvolun";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/zarvolun";
    throw std::runtime_error("there is no home directory to save in; name a directory with --save-dir");
}

void openPack(const fs::path& pack) {
    engine::files::setAssetRoot(pack.string());
    if (!engine::json::load("pack.json")) {
        throw std::runtime_error("there is no readable content pack in " + pack.string() + "; ./run bakes one");
    }
}

void openSaveDir(const fs::path& directory) {
    std::error_code ignored;
    fs::create_directories(directory, ignored);
    engine::files::setWritablePath(directory.string());
    const std::string probe = engine::files::writablePath() + ".probe";
    if (!engine::files::writeAtomically(probe, "")) {
        throw std::runtime_error("cannot write to the save directory " + directory.string());
    }
    engine::files::remove(probe);
}

std::unique_ptr<server::LocalServer> startLocalServer(server::LocalServer::Options options) {
    options.databaseFile = engine::files::writablePath() + "server.sqlite";
    options.isPrivate = true;
    try {
        return std::make_unique<server::LocalServer>(options);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("the local server cannot start on " + options.databaseFile.string() + ": " +
                                 error.what());
    }
}

}  // namespace

Host::Host(HostOptions options) {
    if (options.verbose) engine::setVerboseLog(true);
    const fs::path pack = options.assets.empty() ? defaultPack() : fs::path(options.assets);
    openPack(pack);
    // The largest picture takes longer to decode than the window takes to open, so it begins before the pack is
    // checked; a picture that the pack lacks decodes to nothing, and one that the check will refuse is left alone.
    if (options.decodesStartPicturesAhead) {
        std::vector<std::string> pictures = picturesShownAtStart();
        std::erase_if(pictures,
                      [&pack](const std::string& picture) { return !mayBeReadBeforeTheCheck(pack / picture); });
        engine::textures().decodeAhead(pictures, engine::Alpha::Premultiplied);
    }
    checkPack(pack, packFilesNeededAtStart());
    openSaveDir(options.saveDir.empty() ? defaultSaveDir() : fs::path(options.saveDir));
    engine::director().setFrameSize(options.size);
    installNotices();

    setServerRoot(options.serverUrl);
    if (serverRoot().empty()) {
        options.localServer.pack = pack;
        server_ = startLocalServer(std::move(options.localServer));
        setServerRoot(server_->url());
    }
    // The game reads its tables while the window opens.
    application_ = makeApplication();
}

Host::~Host() {
    if (launched_) application_->terminate();
    engine::files::awaitWrites();
    engine::director().reset();
    application_.reset();
    engine::director().reset();
    engine::spriteFrames().clear();
    // The armatures go with the sheets, so that a game opened again in this process reads both ahead as the first did,
    // and not in its first battle's frame.
    engine::armatures().clear();
    engine::textures().removeAll();
    setServerRoot({});
}

void Host::launch() {
    launched_ = true;
    if (!application_->launch()) throw std::runtime_error("the game could not start");
}

void Host::enterBackground() {
    if (!std::exchange(inBackground_, true)) application_->enterBackground();
}

void Host::enterForeground() {
    if (std::exchange(inBackground_, false)) application_->enterForeground();
}

}  // namespace desktop
