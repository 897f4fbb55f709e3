// The message box: a title, two messages and buttons that report their tags. It never closes itself.
// Most screens get one ready-made from dialog.h.
#pragma once

#include "game/ui/builders.h"
#include "game/ui/custom_pop.h"

namespace engine {
class ScrollView;
}

class PopupOk : public Custom_Pop {
public:
    /// `board` lies behind the picture and may be null.
    PopupOk(Sprite* board, Sprite* picture);

    /// `offset` counts from the picture's centre.
    Button* addButton(const std::string& picture, Vec2 offset, const ui::Text& caption, int tag);

    // Pictures
    void setBackgroundBorard(Sprite* board);
    /// A second picture is refused.
    void setBackgroundImage(Sprite* picture);
    void setBackgroundImagePosition(Vec2 position) { picture_->setPosition(position); }
    /// The parent of the three texts, and of whatever else the opener adds.
    Sprite* getBackgroundImage() const { return picture_; }

    // The title
    void setTitleString(const ui::Text& words) { title_->setString(words); }
    void setFontSize_Title(int size) { title_->setFontSize(static_cast<float>(size)); }
    void setColor_Title(Color color) { title_->setColor(color); }
    void setPosition_Title(Vec2 position) { title_->setPosition(position); }
    void setFontName_Title(const std::string& font) { title_->setFont(font); }

    // The first message
    Label* getMessageString() const { return message_; }
    void setMessageString(const ui::Text& words);
    void setFontSize_Msg(int size);
    void setColor_Msg(Color color) { message_->setColor(color); }
    void setPosition_Msg(Vec2 position) { message_->setPosition(position); }
    void setFontName_Msg(const std::string& font) { message_->setFont(font); }
    /// For words of any length, such as a letter from a server: the first message moves into a box that covers `area`
    /// of the picture, where its lines break at the box's width, flush left, and scroll at their size where they are
    /// taller than it. Its words, size and colour stay, in the language's font.
    void setMessageBox(Rect area);

    // The second message
    Label* getMessageString1() const { return note_; }
    void setMessageString1(const ui::Text& words) { note_->setString(words); }
    void setFontSize_Msg1(int size) { note_->setFontSize(static_cast<float>(size)); }
    void setColor_Msg1(Color color) { note_->setColor(color); }
    void setPosition_Msg1(Vec2 position) { note_->setPosition(position); }
    void setFontName_Msg1(const std::string& font) { note_->setFont(font); }

private:
    void setTextInit();
    /// Keeps the first message within its box, where it has one.
    void refitMessage();

    Sprite* picture_ = nullptr;
    Label* title_ = nullptr;
    Label* message_ = nullptr;
    Label* note_ = nullptr;
    /// Where the first message has moved into one.
    ScrollView* messageBox_ = nullptr;
    int nextButtonZ_ = 1;
};

/// The message box of the battles' results.
class PopupBattle final : public PopupOk {
public:
    using PopupOk::PopupOk;
};
