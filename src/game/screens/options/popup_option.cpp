#include "game/screens/options/popup_option.h"

#include "engine/actions/actions.h"
#include "game/core/build_settings.h"
#include "game/core/quest_names.h"
#include "game/core/static_class.h"
#include "game/online/server_data_manager.h"
#include "game/player/data_manager.h"
#include "game/screens/account/code_popups.h"
#include "game/screens/options/switches.h"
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

void onPostUserDataSave() {
    gameServer().onHttpPostUserDataSave(player().getMainSceneLayer());
}

void visitCommunity() {
    ui::openCommunityPage();
    player().countDaily(DailyQuest::CommunityPage);
}

void visitSocialPage() {
    ui::openSocialPage();
    player().countDaily(DailyQuest::SocialPage);
}

/// A switch that is off is struck through.
void wireSwitch(C_Button* button, const Switch& setting) {
    auto* overlay = ui::sprite("option_block.png").visible(!setting.isOn()).addTo(button);
    button->setTapListener([overlay, setting] {
        setting.set(!setting.isOn());
        overlay->setVisible(!setting.isOn());
    });
}

}  // namespace

/// Has either an action or a setting.
struct PopupOption::Entry {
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

    for (Countdown* each : {&save_, &load_}) {
        each->label = ui::label("", FontSize::Medium).outlined().addTo(each->entry);
    }
    setSaveTime();
    setLoadTime();
    updateTimeSave();
    updateTimeLoad();
}

void PopupOption::setOptionList(Sprite* board) {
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
    save_.entry = buttons[0];
    load_.entry = buttons[1];
}

C_Button* PopupOption::addEntry(Sprite* board, const Entry& entry, int place) {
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
    runAction(act::after(0, onPostUserDataSave));
    player().setSaveTime(static_cast<unsigned>(player().getServerTime()));
    setSaveTime();
}

void PopupOption::setSaveTime() {
    const long long now = player().getServerTime();
    const long long left = now > 0 ? kSaveCoolDown + (player().getSaveTime() - now) : kSaveCoolDown;
    save_.secondsLeft = static_cast<int>(std::max(left, 0LL));
    save_.show();
    save_.entry->setTouchEnabled(false);
    save_.entry->setOpacity(150);
    schedule(&PopupOption::updateTimeSave, 1);
}

void PopupOption::setLoadTime() {
    const bool connected = player().getIsServerConnect();
    load_.secondsLeft = connected ? player().coolDownLeft(kLoadCoolDown, player().getLoadTime()) : kLoadCoolDown;
    schedule(&PopupOption::updateTimeLoad, 1);
}

void PopupOption::updateTimeSave() {
    if (save_.tick()) return;
    save_.entry->setTouchEnabled(true);
    save_.entry->setOpacity(255);
    unschedule(&PopupOption::updateTimeSave);
}

void PopupOption::updateTimeLoad() {
    if (!load_.tick()) unschedule(&PopupOption::updateTimeLoad);
}

bool PopupOption::Countdown::tick() {
    if (secondsLeft < 1) {
        label->setVisible(false);
        return false;
    }
    --secondsLeft;
    show();
    return true;
}

void PopupOption::Countdown::show() const {
    label->setString(C_STATIC_CLASS::intToTimeFormat1(secondsLeft));
    label->setVisible(true);
}
