/*
 * Brings the game up and leads from the start screen into it. init() starts the services, requests
 * the atlases and builds the screen; each atlas then reports to spritesLoaded(), which counts it.
 * On a first run the first atlas also sets off saveData1() and, after it, saveData2(). Both paths
 * end in offerStartWhenReady(), which needs all atlases and a finished first run before it shows
 * the button. A tap on that picks the next scene by what the save holds.
 */
#include "game/screens/startup/main_loading.h"

#include "engine/actions/actions.h"
#include "engine/host/device.h"
#include "engine/render/texture_cache.h"
#include "game/core/chance.h"
#include "game/core/json_manager.h"
#include "game/core/static_class.h"
#include "game/core/xml_manager.h"
#include "game/items/item_manager.h"
#include "game/items/stone_manager.h"
#include "game/online/server_data_manager.h"
#include "game/player/data_manager.h"
#include "game/player/first_run.h"
#include "game/ui/effects.h"
#include "game/ui/popup_manager.h"
#include "game/ui/sound_manager.h"

namespace {

struct Atlas {
    const char* name;
    /// The start screen, the hub or a battle may show it in any frame (the items' with every drop), so it is decoded
    /// while this screen loads and kept; a panel's atlas is decoded as the panel first shows it, and given up a while
    /// after it closes. The driver fails a hub or a battle that shows one of the others outside its popups.
    bool shownAtOnce;
};
constexpr std::array<Atlas, 12> kAtlases{{{"zv_item_01", true},
                                          {"zv_item_02", false},
                                          {"zv_popup_list", false},
                                          {"zv_ui_battle", true},
                                          {"zv_ui_equipment", false},
                                          {"zv_ui_main", true},
                                          {"zv_ui_pop_etc", true},
                                          {"zv_ui_pop_01", true},
                                          {"zv_ui_pop_02", false},
                                          {"zv_ui_pop_03", false},
                                          {"zv_ui_pop_04", false},
                                          {"zv_skill_img", true}}};
// The language number is the index here, so the order is fixed, and both 0 and 2 read EN.
constexpr std::array kLanguageCodes{"EN", "KR", "EN", "JP", "CN", "TW", "ES", "DE", "RU", "FR"};
constexpr int kSoundCount = 106;

constexpr const char* kBackground = "ui/main/main_lobby_01.jpg";
constexpr const char* kTitlePicture = "ui/lobby/main_title.png";
constexpr const char* kLobbyParticles = "images/effects/particle_lobby.plist";
constexpr const char* kTitleMusic = "sounds/bg3.mp3";
constexpr const char* kAtlasFolder = "ui/plist/";
constexpr const char* kFooter = "Icons: game-icons.net, CC BY 3.0";

/// An atlas's picture or property list, by its extension.
std::string atlasFile(const Atlas& atlas, const char* extension) {
    return kAtlasFolder + std::string(atlas.name) + extension;
}

/// A save that has lost its name or identifier keeps its progress, and opens a new account.
bool hasAccount() {
    player().initUUID();
    const std::string& identifier = player().getUUID();
    // A lost identifier may read as empty or as kMissingText, so both are refused; the name must
    // be there and not be kMissingText either.
    return player().hasUserName() && player().getUserName() != C_JSON_MGR::kMissingText && !identifier.empty() &&
           identifier != C_JSON_MGR::kMissingText;
}

/// A hero who has fought. One who has lost his account is registered anew without being told the story again.
bool hasFought() {
    // This screen reads the save without calling initDataAll(), so the three values are
    // initialised here before they are compared. One of them beyond its start is enough: level 1
    // with 20 experience counts as having fought.
    player().initLevel();
    player().initExp();
    player().initInfinityMax();
    return player().getLevel() > 1 || player().getTotalExp() > 0 || player().getInfinityMax() > 1;
}

/// A save that could not be read has been set aside, and the game starts afresh.
void tellOfDamagedSave(const std::string& keptAs) {
    service<MessageBoxes>().show("Your save could not be read",
                                 "The game starts afresh. The damaged file is kept as\n" + keptAs +
                                     "\n\nIf you made a backup code under Backup in the options, enter it with "
                                     "Restore on the Terms of Use to bring back your last server backup.");
}

}  // namespace

std::vector<std::string> C_MAINLOADING::filesShown() {
    std::vector<std::string> files{kBackground, kTitlePicture, kLobbyParticles};
    // Two files for each of the twelve atlases, with the three above, make 27.
    for (const Atlas& atlas : kAtlases) {
        files.push_back(atlasFile(atlas, ".plist"));
        files.push_back(atlasFile(atlas, ".png"));
    }
    return files;
}

std::vector<std::string> C_MAINLOADING::picturesDecodedWhileLoading() {
    std::vector<std::string> pictures{kBackground, kTitlePicture};
    for (const Atlas& atlas : kAtlases) {
        // Six atlases are marked so, which makes eight pictures with the two above.
        if (atlas.shownAtOnce) pictures.push_back(atlasFile(atlas, ".png"));
    }
    return pictures;
}

void C_MAINLOADING::init() {
    startServices();
    playMusic(kTitleMusic);
    // Must come before the atlases report, since spritesLoaded() decides by firstRunDone_ whether
    // to write the defaults.
    loadData();
    requestAtlases();
    // Makes the label and the background that offerStart() uses, so it has to be done before the
    // last atlas reports.
    buildScreen();
    gameServer().onHttpPost();
}

void C_MAINLOADING::onExit() {
    // Only the background is given up with the screen; the atlases stay for the game.
    textures().remove(kBackground);
}

void C_MAINLOADING::startServices() {
    C_STATIC_CLASS::init();
    C_XML_MGR::init();
    C_JSON_MGR::init();
    C_SERVER_DATA_MANAGER::init();
    C_DATA_MANAGER::init();
    C_ITEM_MGR::init();
    C_STONE_MGR::init();

    saveStore().readJson(false);
    // Asked only after readJson(), which is what finds the damage. An empty name means that there
    // is nothing to tell.
    if (const std::string keptAs = saveStore().takeDamagedSave(); !keptAs.empty()) tellOfDamagedSave(keptAs);
    saveStore().readTimeJson();
    // Only now are its switches known.
    C_SOUND_MGR::init();
    player().initLangType();
    C_POPUP_MGR::init();
    chance().reseed();
}

void C_MAINLOADING::requestAtlases() {
    for (const Atlas& atlas : kAtlases) {
        textures().loadAsync(
            atlasFile(atlas, ".png"),
            [self = Weak(this), properties = atlasFile(atlas, ".plist")](const TextureRef&) {
                // The screen may be gone when a picture arrives. The weak reference then makes the
                // report do nothing, where a plain pointer would dangle.
                if (self) self->spritesLoaded(properties);
            },
            atlas.shownAtOnce ? TextureCache::Decode::BeforeReporting : TextureCache::Decode::WhenFirstDrawn);
    }
}

void C_MAINLOADING::spritesLoaded(const std::string& properties) {
    spriteFrames().addAtlas(properties);
    ++loadedAtlases_;
    // Comparing with 1 starts this once, while the other atlases go on loading. The second here
    // and the 0.2 seconds in saveData1() put the end of the first run about 1.2 seconds after the
    // first atlas. Whichever comes later, that or the twelfth atlas, brings the button.
    if (loadedAtlases_ == 1 && !firstRunDone_) scheduleOnce(&C_MAINLOADING::saveData1, 1);
    if (loadedAtlases_ == kAtlases.size()) {
        offerStartWhenReady();
        soundLoding();
    }
}

void C_MAINLOADING::soundLoding() {
    // The flag is still false here when the atlases are in before saveData2() has run; the music's
    // switch is then written as on without waiting for it.
    if (!firstRunDone_) saveStore().setBoolForKey(C_SOUND_MGR::kMusicKey, true, kFlush);
    // Decoding them takes a while where there is a sound card: after the frame that shows the button.
    director().post([] {
        // The rows of the table count from 1, so row 106 is included.
        for (int row = 1; row <= kSoundCount; ++row) {
            sounds().preloadAudioFile("sounds/" + xmlManager().getXmlGameSounds("soundlist", row, 1));
        }
    });
}

void C_MAINLOADING::offerStartWhenReady() {
    // Both spritesLoaded() and saveData2() call this, in either order, and the one that finds
    // everything ready goes on. startOffered_ keeps a second button from being added.
    if (startOffered_ || loadedAtlases_ < kAtlases.size() || !firstRunDone_) return;
    startOffered_ = true;
    gameServer().onPostCheckVersion(this);
    offerStart();
}

void C_MAINLOADING::loadData() {
    firstRunDone_ = isFirstRunDone();
}

void C_MAINLOADING::saveData1() {
    writeFirstRunDefaults();
    // Until now the music's switch read as off.
    C_SOUND_MGR::init();
    playMusic(kTitleMusic);
    scheduleOnce(&C_MAINLOADING::saveData2, 0.2f);
}

void C_MAINLOADING::saveData2() {
    firstRunDone_ = true;
    // Marked only after saveData1() has written the defaults, so that a launch cut short in
    // between does not pass for a finished first run.
    markFirstRunDone();
    offerStartWhenReady();
}

void C_MAINLOADING::buildScreen() {
    addChild(ColorLayer::create({50, 50, 50}));
    background_ = ui::sprite(kBackground).scale(1.4f).addTo(this);
    ui::sprite(kTitlePicture).at(ui::centre(0, -165)).addTo(this);
    loadingLabel_ = ui::label("Loading...", 10).color({156, 255, 0}).at(ui::centre(0, -100)).onTop().addTo(this);
    ui::label(kFooter, 7).color(ui::kMint).at(ui::bottom(0, 20)).addTo(this);
}

void C_MAINLOADING::offerStart() {
    loadingLabel_->setVisible(false);
    ui::button("main_tower.png")
        .caption("Start", 8, -1)
        .scale(1.5f)
        .at(ui::centre(0, -100))
        .onTap([this] { gotoGame(); })
        .addTo(this);

    setBgAnimation1();
    // The background takes one second to shrink from 1.4 to 1.2, and the drift begins as that
    // ends.
    scheduleOnce(&C_MAINLOADING::setBgAnimation2, 1);

    const auto open = [this] { openLanList(); };
    // Choosing an entry writes to languageButton_, which is made only below. The list starts
    // hidden and is opened by that button, so it cannot be tapped too early.
    setLanList();
    languageButton_ = ui::button("popup_top_diamond_bg.png")
                          .caption("", 8)
                          .scale(0.75f)
                          .at(ui::bottom(105, 20))
                          .onTap(open)
                          .addTo(this);
    setLanText(player().getLangType());
}

void C_MAINLOADING::setBgAnimation1() {
    background_->runAction(act::easeIn(act::scaleTo(1, 1.2f), 3));
}

void C_MAINLOADING::setBgAnimation2() {
    ui::particles(kLobbyParticles).endless().speed(0.05f).scale(0.4f).at(ui::centre(0, -40)).addTo(background_);
    // Each round goes 5 up in 2.5 seconds and 5 down in 5, so it ends where it began and the
    // picture does not wander off.
    background_->runAction(act::repeatForever(act::sequence({act::moveBy(2.5f, {0, 5}), act::moveBy(5, {0, -5})})));
}

void C_MAINLOADING::gotoGame() {
    background_->runAction(act::easeIn(act::scaleTo(1, 2), 3));
    // The account is asked about first, so hasFought() matters only to a save without one: a hero
    // of level 5 who has lost his name goes to the terms, a new player to the story.
    if (hasAccount()) {
        ui::replaceScene(SceneId::ShortLoading, {.seconds = 0.2f});
    } else if (hasFought()) {
        ui::replaceScene(SceneId::Terms, {.seconds = 1.2f});
    } else {
        ui::replaceScene(SceneId::Intro, {.seconds = 1.2f});
    }
}

void C_MAINLOADING::setLanList() {
    const auto choose = [this] {
        player().setLangType(NAMEINFO::kKorean);
        closeLanList();
        setLanText(NAMEINFO::kKorean);
    };
    languageList_ = ui::button("popup_top_diamond_bg.png")
                        .caption(kLanguageCodes[NAMEINFO::kKorean], 8)
                        .scale(0.75f)
                        .at(ui::bottom(105, 32))
                        .hidden()
                        .onTap(choose)
                        .addTo(this);
}

void C_MAINLOADING::setLanText(int language) {
    // at() checks the range: a language number that is negative or past the table's end throws
    // instead of reading beyond it.
    languageButton_->setTitleText(kLanguageCodes.at(static_cast<size_t>(language)));
}

void C_MAINLOADING::autoDeleteTextbox(const ui::Text& words, Vec2 position) {
    // Actions spawned together last as long as the longest of them. The text has its full size
    // after 0.2 seconds, but removeSelf() waits for the 3 seconds of the rise.
    const Action appear = act::spawn({act::scaleTo(0.2f, 1), act::fadeIn(0.2f), act::moveBy(3, {0, 10})});
    ui::label(words, FontSize::Large)
        .scale(0)
        .opacity(0)
        .at(position)
        .onTop()
        .run(act::sequence({appear, act::removeSelf()}))
        .addTo(this);
}
