// The two dialogues of a princess, of four lines each: when she is freed, and when the player visits her.
#pragma once

#include "game/core/table_names.h"
#include "game/ui/dialogue_popup.h"

class PrincessDialogue : public DialoguePopup {
protected:
    /// Who speaks each line and with what face, and the text group of the lines.
    struct Script {
        Table table;
        const char* lines;
    };

    explicit PrincessDialogue(Script script) : script_(script) {}

    /// Adds the arrow to the stage and starts on the princess's first line.
    void begin(int princess);
    C_Button* addCloseButton(Vec2 at, std::function<void()> onTap);

    /// The arrow has been tapped on one of the first three lines.
    virtual void onEarlierLine() {}
    /// The arrow has been tapped on the last line, which now stands whole.
    virtual void onLastLine() = 0;

    int firstLine_ = 1;
    int line_ = 1;

private:
    static constexpr int kLinesEach = 4;

    void onArrow();
    void viewNextText();
    void showLine();

    Script script_;
};

/// Opened by the campaign, after setPrincessGetNow. It reports once she has had her say.
class PopupPrincessGet final : public PrincessDialogue {
public:
    /// The result, plus the princess's number.
    static constexpr int kFreed = 2000;

    PopupPrincessGet() : PrincessDialogue({Table::PrincessGetText, "princess_text_01"}) {}

private:
    void onInit() override;
    void onLastLine() override;

    int princess_ = 0;
    C_Button* closeButton_ = nullptr;
};

/// Opened from her row, after selectPrincessType. She goes on talking until it is closed.
class PopupPrincessText final : public PrincessDialogue {
public:
    PopupPrincessText() : PrincessDialogue({Table::PrincessText, "princess_text_02"}) {}

private:
    void onInit() override;
    void onEarlierLine() override;
    /// She has said hello already, so she goes on with her second line.
    void onLastLine() override { line_ = firstLine_; }
};
