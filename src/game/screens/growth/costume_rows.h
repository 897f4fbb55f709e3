// The rows of the costumes: raising one, wearing it and looking at it.
#pragma once

#include "game/screens/growth/costumes.h"
#include "game/screens/growth/upgrade_row.h"

class CostumeRow : public UpgradeRow {
public:
    int getSlotNum() const { return index(); }
    /// The mark of the costume that is worn; null before setSlot.
    Node* getSelectSprite() const { return mark_; }

protected:
    CostumeRow(const CostumeList& list, const UpgradeTerms& terms) : UpgradeRow(terms), list_(list) {}

    virtual double effect() const = 0;

private:
    std::string valueLine() const override;
    void addControls() override;

    bool isWorn() const;
    void wear();
    void preview();

    const CostumeList& list_;
    Node* mark_ = nullptr;
};

/// Opened by the hero's level, which is also its limit.
class C_Costume_Slot final : public CostumeRow {
public:
    C_Costume_Slot();

private:
    int level() const override;
    double cost() const override;
    double effect() const override;
    void raise() override;
    std::optional<std::string> lockReason() const override;
};

/// Bought with diamonds, and free to outgrow the hero.
class C_Costume_Purchase_Slot final : public CostumeRow {
public:
    C_Costume_Purchase_Slot();

private:
    int level() const override;
    double cost() const override;
    double effect() const override;
    void raise() override;
};
