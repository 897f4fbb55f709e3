// The base of the scenes that tell a story in illustrated pages of typewriter text.
#pragma once

#include "game/ui/scenes.h"
#include "game/ui/typewriter.h"

class StoryScene : public Layer {
public:
    bool onTouchBegan(const Touch&) override { return true; }
    void onTouchEnded(const Touch&) override;

protected:
    struct Page {
        std::string picture;
        ui::Text words;
    };

    void tell(const ui::Text& heading, std::vector<Page> pages);
    virtual void leave() = 0;

private:
    void buildScreen(const ui::Text& heading);
    static void setBgSound();
    void showPage();
    void viewNextText();
    void setBgAnimation();
    /// Completes the page, or turns it. False on the last page, which it completes, offering to go on.
    bool advance();
    void offerToContinue();

    std::vector<Page> pages_;
    size_t page_ = 0;
    Sprite* picture_ = nullptr;
    Typewriter* words_ = nullptr;
    C_Button* continueButton_ = nullptr;
    Label* continueLabel_ = nullptr;
};
