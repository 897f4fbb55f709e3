/*
 * Moves a save between devices through a ten-character code. The saving popup uploads the data and
 * asks for a code, then polls the player data until one appears, shows it and copies it to the
 * clipboard. The restoring popup checks the length of a typed code, closes, and hands the code to
 * the server.
 */
#include "game/screens/account/backup_popups.h"

#include "engine/files/file_system.h"
#include "engine/host/log.h"
#include "engine/render/screenshot.h"
#include "game/core/clipboard_helper.h"
#include "game/online/server_data_manager.h"
#include "game/player/data_manager.h"
#include "game/screens/account/popup_block.h"
#include "game/ui/frames.h"
#include "game/ui/message.h"

namespace {

constexpr TextId kBackupTitle{"pop_option", 24};
constexpr TextId kYourCode{"pop_option", 25};
constexpr TextId kBackupAdvice{"pop_option", 26};
constexpr TextId kGetCode{"pop_option", 28};
constexpr TextId kBackupCodeCopied{"main", 245};

constexpr TextId kCodeTooShort{"main", 186};
constexpr TextId kRestoreTitle{"main", 187};
constexpr TextId kRestore{"main", 188};
constexpr TextId kRestoreAdvice{"main", 218};

constexpr std::size_t kCodeLength = 10;

}  // namespace

void PopupSave::onInit() {
    auto* board = ui::addSmallFrame(this, {.title = kBackupTitle});
    ui::label(kYourCode, FontSize::Large).color(ui::kBeige).outlined().at(ui::centre(0, 32)).addTo(board);
    field_ = ui::textEntry({}, {.maxCharacters = kCodeLength}).at(ui::centre(0, 16)).addTo(board);
    ui::label(kBackupAdvice, FontSize::Medium)
        .centred()
        .color(ui::kSkyBlue)
        .outlined()
        .at(ui::centre(0, -22))
        .addTo(board);
    ui::button(ui::kLongButton)
        .caption(kGetCode, FontSize::Medium)
        .at(ui::bottom(0, 26))
        .onTap([this] { requestCode(); })
        .addTo(board);

    // Shows a code that the player already holds. announcedCode_ is still empty, so the first
    // update1 also copies that code and announces it.
    field_->setText(player().getBackupCode());
    field_->setDelegate(this);
    schedule(&PopupSave::update1, 0.1f);
}

void PopupSave::requestCode() {
    saveStore().flush();  // The upload reads the file.
    // The upload is started before the key is asked for. Neither answer is handled here: update1
    // notices the new code once it stands in the player data.
    gameServer().onHttpPostUserDataAutoSave();
    gameServer().onPostGetBackupKey(this);
}

void PopupSave::update1() {
    const std::string& code = player().getBackupCode();
    // Runs every 0.1 seconds, so the last announced code is remembered; otherwise the clipboard
    // would be overwritten and the toast repeated on each tick.
    if (code.empty() || code == announcedCode_) return;
    announcedCode_ = code;
    field_->setText(code);
    ClipboardHelper::copyStr(code);
    ui::toast(player().getMainSceneLayer(), kBackupCodeCopied, {.stay = 1.5f});
}

void PopupSave::editBoxReturn(EditBox* field) {
    // Puts the stored code back after an edit, so that typing in the field cannot leave a wrong
    // code on show.
    field->setText(player().getBackupCode());
}

void PopupSave::afterCaptured(bool succeeded, const std::string&) {
    // The picture is taken only if the capture succeeded, and a failure of either step ends in the
    // same log line.
    if (!succeeded || !takeScreenshot().save(files::writablePath() + "Image_Save.png"))
        logError("Screen capture failed");
}

void PopupBackup::onInit() {
    auto* board = ui::addSmallFrame(this, {.title = kRestoreTitle, .cross = ui::topRight(-18, -4)});
    ui::label(sanctionText(), FontSize::Large)
        .centred()
        .color(ui::kSilver)
        .outlined()
        .at(ui::centre(0, 14))
        .addTo(board);
    field_ = ui::textEntry({.placeholder = "     Code:"},
                           {.maxCharacters = kCodeLength, .minBytes = kCodeLength, .refusal = kCodeTooShort})
                 .at(ui::centre(0, 16))
                 .addTo(board);
    ui::label(kRestoreAdvice, FontSize::Medium).color(ui::kSkyBlue).outlined().at(ui::centre(0, -2)).addTo(board);
    ui::button(ui::kLongButton).caption(kRestore).at(ui::bottom(0, 26)).onTap([this] { restore(); }).addTo(board);
    field_->openKeyboardAfter(0);
}

void PopupBackup::restore() {
    const std::string code = field_->entered();
    // The length is checked in bytes and must be exactly 10: a code of 9 shows the refusal and
    // leaves the popup open for another try.
    if (code.size() != kCodeLength) return field_->showRefusal();
    // The code was copied out of the field beforehand, and the request gets the loading scene's
    // layer, so nothing after the close depends on this popup.
    close();
    gameServer().onPostUserDataBackup(player().getMainLoadingSceneLayer(), code);
}
