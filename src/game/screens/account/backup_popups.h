// The two ends of moving a save to another device: getting a backup code, and typing it in.
#pragma once

#include "game/ui/custom_pop.h"
#include "game/ui/text_entry.h"

/// Uploads the save, shows its backup code and copies the code to the clipboard.
class PopupSave final : public Custom_Pop, private EditBoxDelegate {
public:
    /// Saves a picture of the screen, and so of the code, beside the save file.
    void afterCaptured(bool succeeded, const std::string& file);

private:
    void onInit() override;
    void requestCode();
    /// Announces each code that the player has not been shown yet.
    void update1();
    void editBoxReturn(EditBox* field) override;

    TextEntry* field_ = nullptr;
    std::string announcedCode_;
};

/// Takes a backup code on a fresh installation and starts the restore.
class PopupBackup final : public Custom_Pop {
private:
    void onInit() override;
    void restore();

    TextEntry* field_ = nullptr;
};
