// The start screen. It reads the save, loads the tables and atlases, and then offers the start button.
#pragma once

#include "game/ui/builders.h"
#include "game/ui/scenes.h"

class C_MAINLOADING final : public Layer {
public:
    static Scene* scene() { return ui::sceneOf<C_MAINLOADING>(); }
    /// The pictures and property lists of the pack that this screen shows, with the atlases that it loads for the game.
    static std::vector<std::string> filesShown();
    /// The pictures among them that are decoded before the start button is offered.
    static std::vector<std::string> picturesDecodedWhileLoading();

    void init();
    void onExit() override;

    /// A line of text that swells, rises and is gone after three seconds.
    void autoDeleteTextbox(const ui::Text& words, Vec2 position);

private:
    // Loading
    void startServices();
    void requestAtlases();
    void spritesLoaded(const std::string& properties);
    void soundLoding();
    /// The button comes in the frame that has the last atlas and, on a first run, its defaults written.
    void offerStartWhenReady();

    // The first run
    void loadData();
    void saveData1();
    void saveData2();

    // The screen
    void buildScreen();
    void offerStart();
    void setBgAnimation1();
    void setBgAnimation2();
    void gotoGame();

    // The language button and its list of one entry
    void setLanList();
    void openLanList() { languageList_->setVisible(true); }
    void closeLanList() { languageList_->setVisible(false); }
    void setLanText(int language);

    Sprite* background_ = nullptr;
    Label* loadingLabel_ = nullptr;
    C_Button* languageButton_ = nullptr;
    C_Button* languageList_ = nullptr;
    size_t loadedAtlases_ = 0;
    bool firstRunDone_ = false;
    bool startOffered_ = false;
};
