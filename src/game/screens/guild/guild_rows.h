// The rows of the guild hub's two lists, all on one card: a picture with a level plate at the left, a name and three
// lines in the middle, buttons at the right. The list manager fills a row's entry before it builds the row, and a row
// never changes after: the next reply builds it anew.
#pragma once

#include "game/screens/guild/guild_documents.h"
#include "game/ui/row.h"

/// The card that the four rows share.
class GuildCard : public Row {
public:
    struct Card {
        /// Empty for none.
        std::string picture;
        float pictureScale = 1;
        int level = 0;
        std::string name;
        std::string first;
        std::string second;
        /// When it happened, as the server writes it.
        std::string time;
        /// Longer texts are narrowed to this width.
        float textWidth = kTextWidth;
    };
    /// From the texts' start to the button at the right.
    static constexpr float kTextWidth = 112;

protected:
    GuildCard() : Row("popup_back_b.png") {}

    void addCard(const Card& card);
    /// The time under its caption, the day apart from the hour, within `width`.
    void addTime(const std::string& time, float width);
    /// A button at `at` from the card's centre, with its caption.
    C_Button* addCardButton(const std::string& picture, const ui::Text& caption, Vec2 at, std::function<void()> onTap,
                            float scale = 1);
};

/// A member of the player's guild. The player checks in on his own row and looks the others up; the master expels,
/// hands over or, on his own row, disbands, and a member leaves from his own.
class C_Guild_Member_Slot final : public GuildCard {
public:
    guild::MemberEntry member;

private:
    void build() override;
    void addBadge();
    void addActions();
    void onInfo();
    /// Asks first, and the hub's handler carries out `result`.
    void askFirst(int result);

    /// Settled as the row is built, as its buttons are.
    bool viewerLeads_ = false;
};

/// A guild that the player may join.
class C_Guild_Recommend_Slot final : public GuildCard {
public:
    guild::RecommendedGuild guild;

private:
    void build() override;
};

/// One of the player's own applications, which he may withdraw.
class C_Guild_Join_Slot final : public GuildCard {
public:
    guild::ApplicationEntry application;

private:
    void build() override;
};

/// Someone who applied to the player's guild, whom its master accepts or declines.
class C_Guild_Join_Confirm_Slot final : public GuildCard {
public:
    guild::ApplicantEntry applicant;

private:
    void build() override;
};
