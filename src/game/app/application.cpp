/*
 * Runs the game's life for its host, from reading tables to releasing the managers. Construction
 * starts the read on another thread; launch waits for it, registers the features, creates the
 * managers and pushes the first scene. Going to the background and terminating both flush the save
 * if it is loaded.
 */
#include "game/app/application.h"

#include <future>
#include <stdexcept>

#include "engine/host/plugins.h"
#include "game/app/display.h"
#include "game/app/wiring.h"
#include "game/core/build_settings.h"
#include "game/core/xml_manager.h"
#include "game/online/server_data_manager.h"
#include "game/player/data_manager.h"
#include "game/screens/startup/main_loading.h"
#include "game/ui/platform.h"
#include "game/ui/scenes.h"
#include "game/ui/sound_manager.h"

namespace {

void setUpDisplay() {
    const Size frame = director().getFrameSize();
    director().setDisplayStats(buildSettings::isTestMode());
    director().setAnimationInterval(1.f / 60);
    // A 1080 by 1920 frame takes the 1536 by 2048 resources: the smaller of 2048/480 and 1536/270,
    // about 4.27. Its ratio of 1.78 is above 1.6, so the width is fitted.
    director().setContentScaleFactor(contentScaleFor(frame));
    director().setDesignResolution(kDesignResolution, fitFor(frame));
}

/// Once for the run, before anything reads them; the pack's tables do not change while the game runs.
void loadTables() {
    if (!xmlManager().loadXmlDataAll()) {
        throw std::runtime_error("the content pack's " + xmlManager().loadFault() + "; ./run bakes a whole one");
    }
}

class GameApplication final : public Application {
public:
    /// The tables are read while the host opens its window; nothing else touches them before the launch.
    GameApplication() {
        // Must precede the async call, whose thread uses this manager.
        C_XML_MGR::init();
        tables_ = std::async(std::launch::async, loadTables);
    }
    ~GameApplication() override {
        // Still valid only if launch never collected the result. Waiting keeps the managers alive
        // until the thread is done with them.
        if (tables_.valid()) tables_.wait();
        releaseSingletons();
    }

    bool launch() override {
        // Rethrows here what loadTables threw on its thread, before anything is wired. It also
        // empties the future, so launch works once per object.
        tables_.get();
        wireFeatures();
        startPlugins();
        C_SOUND_MGR::init();
        C_DATA_MANAGER::init();
        C_SERVER_DATA_MANAGER::init();
        setUpDisplay();
        return ui::pushScene(SceneId::Start);
    }

    void enterBackground() override {
        director().stopAnimation();
        sounds().pauseAllBgm();
        if (C_DATA_MANAGER::getInstance()) player().goAway();
        // A phone may end the application there without a word.
        ui::flushIfLoaded();
    }

    void enterForeground() override {
        director().startAnimation();
        sounds().resumeAllBgm();
        // Without a data manager there is no player to bring back, so the server calls are
        // skipped.
        if (!C_DATA_MANAGER::getInstance()) return;
        gameServer().onComeBack();
        gameServer().onPostCheckVersion(player().getUILayer());
    }

    void terminate() override { ui::flushIfLoaded(); }

private:
    std::future<void> tables_;
};

}  // namespace

std::unique_ptr<Application> makeApplication() {
    return std::make_unique<GameApplication>();
}

std::vector<std::string> packFilesNeededAtStart() {
    std::vector<std::string> files = C_XML_MGR::files();
    for (std::string& file : C_MAINLOADING::filesShown()) files.push_back(std::move(file));
    files.emplace_back(family::Language::getFontList());
    return files;
}

std::vector<std::string> picturesShownAtStart() {
    return C_MAINLOADING::picturesDecodedWhileLoading();
}
