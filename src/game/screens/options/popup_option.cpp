/*
 * Builds the options board: a grid of icons that either run an action or flip a setting, with a
 * caption under each. The save and load entries also show a countdown until they have rested.
 * Saving runs through the server, and only its success starts the save countdown, which blocks the
 * entry until it is over. Uploads may outlast the popup, so their callback holds it weakly.
 */
#include "game/screens/options/popup_option.h"

#include "engine/actions/actions.h"
#include "game/core/build_settings.h"
#include "game/core/quest_names.h"
#include "game/core/static_class.h"
#include "game/online/server_data_manager.h"
#include "game/player/data_manager.h"
#include "game/screens/account/code_popups.h"
#include "game/screens/options/switches.h"
#include "game/ui/cool_down.h"
#include "game/ui/frames.h"
#include "game/ui/hub.h"
#include "game/ui/message.h"
#include "game/ui/platform.h"
#include "game/ui/popup_manager.h"

namespace {

constexpr TextId kTitle{"pop_option", 1};
constexpr TextId kFirstCaption{"pop_option", 2};
constexpr TextId kDescription{"pop_option", 18};

constexpr int kColumns = 4;
// Both rests are in seconds: ten minutes for a save, a whole day for a load.
constexpr int kSaveCoolDown = 600;
constexpr int kLoadCoolDown = 86400;

void setDescription(Sprite* board) {
    ui::label(kDescription, FontSize::Medium)
        .color(ui::kFootnote)
        .outlined()
        .centred()
        .anchor(ui::kBottom)
        .at(ui::centre(0, -190))
        .addTo(board);
}

// The daily quest counts the tap itself, whatever the player then does on the page.
void visitCommunity() {
    ui::openCommunityPage();
    player().countDaily(DailyQuest::CommunityPage);
}

void visitSocialPage() {
    ui::openSocialPage();
    player().countDaily(DailyQuest::SocialPage);
}

/// The time until an entry has rested.
void showRest(Label* label, int secondsLeft) {
    label->setString(C_STATIC_CLASS::timeLeft(secondsLeft, C_STATIC_CLASS::Countdown::Hours));
    // Needed each time, because the label is hidden when a rest ends.
    label->setVisible(true);
}

/// A switch that is off is struck through.
void wireSwitch(C_Button* button, const Switch& setting) {
    // The overlay is a child of the button whose listener uses it.
    auto* overlay = ui::sprite("option_block.png").visible(!setting.isOn()).addTo(button);
    button->setTapListener([overlay, setting] {
        setting.set(!setting.isOn());
        // Asks the setting again rather than assuming that the change took hold, so the icon shows
        // the actual state.
        overlay->setVisible(!setting.isOn());
    });
}

}  // namespace

/// Has either an action or a setting.
struct PopupOption::Entry {
    // The setting is tested first, so an entry that had both would act as a switch. The pointer is
    // not owned.
    const char* icon;
    std::function<void()> action{};
    const Switch* setting = nullptr;
};

void PopupOption::onInit() {
    // The reply holds the referral code that the share entry passes on.
    gameServer().onPostUserData(this, player().getUserName());

    Sprite* board = ui::addLargeFrame(this, {.title = kTitle, .help = NAMEINFO::kHelpOptions, .base = {}}).board;
    ui::shade({230, 300}).at(ui::centre(0, 15)).addTo(board);
    setOptionList(board);
    setDescription(board);
    ui::label(formatText("version : %.3f", player().getGameVersion()), FontSize::Medium)
        .outlined()
        .at(ui::bottom(84, 24))
        .addTo(board);
    ui::animateOpening(board);
}

void PopupOption::setOptionList(Sprite* board) {
    // The order matters. An entry's place fixes its position and its caption, and the first two
    // must stay save and load, because the rests are attached to them by index. The sixteen
    // entries use captions 2 to 17; a seventeenth would take text 18, which is the description.
    const Entry entries[] = {
        {"option_save.png", [this] { saveToServer(); }},
        {"option_down.png", [this] { ui::openPopup(E_POPUPLIST::Save, this); }},
        {.icon = "option_push.png", .setting = &switches::kPush},
        {.icon = "option_prevention.png", .setting = &switches::kScreenKeptOn},
        {.icon = "option_music.png", .setting = &switches::kMusic},
        {.icon = "option_sound.png", .setting = &switches::kEffects},
        {.icon = "option_vibes.png", .setting = &switches::kVibration},
        {"option_like.png", [this] { ui::openPopup(E_POPUPLIST::Recommend, this); }},
        {.icon = "option_burn.png", .setting = &switches::kBurnInSaving},
        {.icon = "option_power.png", .setting = &switches::kBatterySaving},
        {"option_cafe.png", visitCommunity},
        {"option_like.png", visitSocialPage},
        {"option_share.png", [] { shareInvitation(std::string(buildSettings::storePage())); }},
        {"option_review.png", ui::openStorePage},
        {"option_question.png", ui::openSupportMail},
        {"option_tutorial.png", [] { ui::openPopup(E_POPUPLIST::Coupon, ui::hub()); }},
    };
    std::vector<C_Button*> buttons;
    for (int place = 0; const Entry& entry : entries) buttons.push_back(addEntry(board, entry, place++));
    addRests(buttons[0], buttons[1]);
}

C_Button* PopupOption::addEntry(Sprite* board, const Entry& entry, int place) {
    // Fills rows from the left and downwards. Place 6 is column 2 of row 1, so its offset is 106
    // to the right and 70 down; the integer division must come before the multiplication.
    const Vec2 offset{place % kColumns * 53, place / kColumns * -70};
    C_Button* button = ui::button(entry.icon).scale(1.1f).at(ui::centre(-80, 126) + offset).addTo(board);
    entry.setting ? wireSwitch(button, *entry.setting) : button->setTapListener(entry.action);
    ui::label(kFirstCaption + place, FontSize::Medium)
        .color(ui::kBeige)
        .outlined()
        .at(ui::centre(0, -28))
        .addTo(button);
    return button;
}

void PopupOption::saveToServer() {
    // The rest begins with the server's word that it has kept the save: an upload that failed, or that the server
    // refused, spends none of it, and may be tried again at once.
    runAction(act::after(0, [popup = Weak(this)] {
        // The request is tied to the main scene's layer, not to this popup, which may be closed
        // before the server answers.
        gameServer().uploadSave(player().getMainSceneLayer(), [popup] {
            // With the popup gone there is no countdown to begin, so the time is stored directly,
            // and the next opening reads it through getSaveTime.
            if (!popup) return player().setSaveTime(static_cast<unsigned>(player().stampTime()));
            popup->saveRest_->begin();
            // Blocks the entry at once instead of leaving it open to a second tap until the next
            // count.
            popup->showSaveRest(popup->saveRest_->secondsLeft());
        });
    }));
}

void PopupOption::addRests(C_Button* saveEntry, C_Button* loadEntry) {
    // The entry and its label must be set before the countdown is added, since the first count
    // comes at once and showSaveRest uses both.
    saveEntry_ = saveEntry;
    saveTime_ = ui::label("", FontSize::Medium).outlined().addTo(saveEntry);
    auto* loadTime = ui::label("", FontSize::Medium).outlined().addTo(loadEntry);

    // Both show their first count at once. A load is made elsewhere, so its rest only shows.
    saveRest_ = CoolDown::addTo(this, {.seconds = kSaveCoolDown,
                                       .begunAt = [] { return player().getSaveTime(); },
                                       .store = [](int now) { player().setSaveTime(static_cast<unsigned>(now)); },
                                       .onCount = [this](int left) { showSaveRest(left); },
                                       .onOver = [this] { endSaveRest(); },
                                       .countsAtOnce = true});
    // Only the label changes here: the load entry stays open to taps while its time is shown.
    CoolDown::addTo(this, {.seconds = kLoadCoolDown,
                           .begunAt = [] { return player().getLoadTime(); },
                           .onCount = [loadTime](int left) { showRest(loadTime, left); },
                           .onOver = [loadTime] { loadTime->setVisible(false); },
                           .countsAtOnce = true});
}

/// The entry rests while it shows the time left, and for a second at 0.
void PopupOption::showSaveRest(int secondsLeft) {
    showRest(saveTime_, secondsLeft);
    // Dimming and blocking go together, and endSaveRest must undo both.
    saveEntry_->setTouchEnabled(false);
    saveEntry_->setOpacity(150);
}

// Undoes everything that showSaveRest sets; a state added there needs its counterpart here, or the
// entry would keep it after the rest.
void PopupOption::endSaveRest() {
    saveTime_->setVisible(false);
    saveEntry_->setTouchEnabled(true);
    saveEntry_->setOpacity(255);
}
