// The tag beneath the hub's top bar: nickname, guild, chapter and play time.
#pragma once

#include "game/ui/builders.h"

class NameTag : public Sprite {
public:
    /// The popup that changes the nickname opens over `hub`.
    explicit NameTag(Node* hub);

    // Each reads the player state again.
    void showName();
    void showGuild();
    void showChapter();

    void draw() override;

private:
    Label* name_;
    C_Button* rename_;
    Label* guild_;
    Sprite* guildMark_;
    Label* chapter_;
    Label* playTime_;
};
