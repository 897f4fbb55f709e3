// Explains a screen, text by text, with a mark that points at what is meant. Open it with ui::showTutorialOnce.
#pragma once

#include "game/core/tables.h"
#include "game/ui/dialogue_popup.h"

class PopupTutorial final : public DialoguePopup {
public:
    /// A run of rows, the same in the table and in the text group.
    struct Page {
        int number;
        int firstRow;
        int lastRow;
        int result;
    };

    static std::span<const Page> pages();

    void onTouchEnded(const Touch&) override;

private:
    void onInit() override;
    void showRow();
    void viewNextText();
    void placeMark(const TableRow& settings);
    std::string speakerName(int speaker) const;

    /// Completes the text, or goes on to the next. False on the last text, which it completes, marking the page as
    /// seen.
    bool advance();
    void finish();

    Page page_{};
    int row_ = 0;
    Skeleton* mark_ = nullptr;
    C_Button* arrow_ = nullptr;
    C_Button* closeButton_ = nullptr;
};
