// The rows of the mail box: a notice to read, or a gift to claim.
#pragma once

#include "game/online/mail_gift.h"
#include "game/ui/row.h"

class JsonReader;

/// The face that all three lists share.
class MailRow : public Row {
protected:
    struct Lines {
        ui::Text title;
        ui::Text description;
        TextId note;
    };

    MailRow() : Row("popup_back_b.png") {}

    /// Returns the bar across the picture's foot, for a name.
    Sprite* addPicture(const std::string& picture, float scale);
    void addLines(const Lines& lines);
    void addAction(TextId caption, std::function<void()> onTap);
};

class C_Notice_Slot final : public MailRow {
public:
    /// Comes before setSlot.
    void setMail(const JsonReader& entry);

private:
    void build() override;
    void showFullText();

    std::string summary_, fullText_, created_;
};

class GiftRow : public MailRow {
public:
    /// Comes before setSlot.
    void setMail(const JsonReader& entry);

protected:
    explicit GiftRow(Mailbox box) : box_(box) {}

private:
    void build() override;
    void claim();
    virtual void sendClaim(const MailGift& gift) = 0;

    Mailbox box_;
    MailGift gift_;
    std::string heading_, summary_;
};

class C_Post_Slot final : public GiftRow {
public:
    C_Post_Slot() : GiftRow(Mailbox::Gifts) {}

private:
    void sendClaim(const MailGift& gift) override;
};

class C_Membership_Slot final : public GiftRow {
public:
    C_Membership_Slot() : GiftRow(Mailbox::Membership) {}

private:
    void sendClaim(const MailGift& gift) override;
};
