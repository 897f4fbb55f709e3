// The eight spendable amounts, the icons that pulse when they grow, and the three kinds of key.
#pragma once

#include <array>
#include <functional>

#include "game/player/node_types.h"
#include "game/player/stored.h"

enum class Currency { Gold, Dia, SoulStone, SoulCoin, GuildCoin, EnhanceRoll, HighEnhanceRoll, PowerRoll };

/// Where the amounts without a smaller cap stop.
inline constexpr double kLargestAmount = 9999999999999990.0;

namespace family {

class Calendar;

/// Gains stop at the currency's cap and spending at 0; it is the caller who checks that the player holds enough. What
/// the claims owed to the server hold of a currency, the prices that their answers will take, is kept apart from what
/// may be spent: the save keeps the whole amount, but the balance, what the counters show and what a price may take
/// leave it out.
class Wallet {
public:
    explicit Wallet(const Calendar& calendar) : calendar_(calendar) {}

    // Any currency
    /// What may be spent.
    double balance(Currency currency) const;
    /// A balance that the save holds out of bounds, or not as a number, is held at the nearest sound one.
    void load(Currency currency);
    void gain(Currency currency, double amount, bool animate);
    void pay(Currency currency, double amount);
    /// Pays the price and hands over the goods in one write of the save, so that a kill leaves both or neither; what
    /// `goods` flushes joins that write.
    void buy(Currency currency, double price, const std::function<void()>& goods);
    /// Gains at once, so that the next write of the save keeps it, but leaves it out of `shown` until `land` brings it
    /// in: for a gain that the screen shows arriving in shares. Tells what was gained.
    double gainUnshown(Currency currency, double amount);
    /// Brings that much of an unshown gain into `shown`, and pulses the icon if asked.
    void land(Currency currency, double amount, bool animate);
    /// What the counters show: the balance without what is still on its way to them.
    double shown(Currency currency) const;
    void setCurrencyIcon(Currency currency, Weak<Sprite> icon) { purse(currency).icon = icon; }
    Sprite* currencyIcon(Currency currency) const { return purse(currency).icon; }
    /// Plays the pulse of a gain.
    static void setAnimation(Sprite* icon);

    void initGold() { load(Currency::Gold); }
    void saveGold(bool flush) { purse(Currency::Gold).amount.save(flush); }
    double getGold() const { return balance(Currency::Gold); }
    double getGold1() const { return getGold(); }
    void addGold(double amount, bool animate) { gain(Currency::Gold, amount, animate); }
    void minGold(double amount) { pay(Currency::Gold, amount); }
    void setGoldSprite(Weak<Sprite> icon) { setCurrencyIcon(Currency::Gold, icon); }
    Sprite* getGoldSprite() const { return currencyIcon(Currency::Gold); }

    void initDia() { load(Currency::Dia); }
    void saveDia(bool flush) { purse(Currency::Dia).amount.save(flush); }
    double getDia() const { return balance(Currency::Dia); }
    void addDia(double amount, bool animate) { gain(Currency::Dia, amount, animate); }
    void minDia(double amount) { pay(Currency::Dia, amount); }
    void setDiaSprite(Weak<Sprite> icon) { setCurrencyIcon(Currency::Dia, icon); }
    Sprite* getDiaSprite() const { return currencyIcon(Currency::Dia); }

    void initSoulStone() { load(Currency::SoulStone); }
    void saveSoulStone(bool flush) { purse(Currency::SoulStone).amount.save(flush); }
    double getSoulStone() const { return balance(Currency::SoulStone); }
    void addSoulStone(double amount, bool animate) { gain(Currency::SoulStone, amount, animate); }
    void minSoulStone(double amount) { pay(Currency::SoulStone, amount); }
    void setSoulStoneSprite(Weak<Sprite> icon) { setCurrencyIcon(Currency::SoulStone, icon); }
    Sprite* getSoulStoneSprite() const { return currencyIcon(Currency::SoulStone); }

    void initSoulCoin() { load(Currency::SoulCoin); }
    void saveSoulCoin(bool flush) { purse(Currency::SoulCoin).amount.save(flush); }
    double getSoulCoin() const { return balance(Currency::SoulCoin); }
    void addSoulCoin(double amount, bool animate) { gain(Currency::SoulCoin, amount, animate); }
    void minSoulCoin(double amount) { pay(Currency::SoulCoin, amount); }
    void setSoulCoinSprite(Weak<Sprite> icon) { setCurrencyIcon(Currency::SoulCoin, icon); }
    Sprite* getSoulCoinSprite() const { return currencyIcon(Currency::SoulCoin); }

    void initGuildCoin() { load(Currency::GuildCoin); }
    void saveGuildCoin(bool flush) { purse(Currency::GuildCoin).amount.save(flush); }
    double getGuildCoin() const { return balance(Currency::GuildCoin); }
    void addGuildCoin(double amount, bool animate) { gain(Currency::GuildCoin, amount, animate); }
    void minGuildCoin(double amount) { pay(Currency::GuildCoin, amount); }
    void setGuildCoinSprite(Weak<Sprite> icon) { setCurrencyIcon(Currency::GuildCoin, icon); }
    Sprite* getGuildCoinSprite() const { return currencyIcon(Currency::GuildCoin); }

    void initEnhanceRoll() { load(Currency::EnhanceRoll); }
    void saveEnhanceRoll(bool flush) { purse(Currency::EnhanceRoll).amount.save(flush); }
    double getEnhanceRoll() const { return balance(Currency::EnhanceRoll); }
    void addEnhanceRoll(double amount, bool animate) { gain(Currency::EnhanceRoll, amount, animate); }
    void minEnhanceRoll(double amount) { pay(Currency::EnhanceRoll, amount); }
    void setEnhanceRollSprite(Weak<Sprite> icon) { setCurrencyIcon(Currency::EnhanceRoll, icon); }
    Sprite* getEnhanceRollSprite() const { return currencyIcon(Currency::EnhanceRoll); }

    void initHighEnhanceRoll() { load(Currency::HighEnhanceRoll); }
    void saveHighEnhanceRoll(bool flush) { purse(Currency::HighEnhanceRoll).amount.save(flush); }
    double getHighEnhanceRoll() const { return balance(Currency::HighEnhanceRoll); }
    void addHighEnhanceRoll(double amount, bool animate) { gain(Currency::HighEnhanceRoll, amount, animate); }
    void minHighEnhanceRoll(double amount) { pay(Currency::HighEnhanceRoll, amount); }
    void setHighEnhanceRollSprite(Weak<Sprite> icon) { setCurrencyIcon(Currency::HighEnhanceRoll, icon); }
    Sprite* getHighEnhanceRollSprite() const { return currencyIcon(Currency::HighEnhanceRoll); }

    // The energy of the Varesh campaign
    void initPowerRoll() { load(Currency::PowerRoll); }
    void savePowerRoll(bool flush) { purse(Currency::PowerRoll).amount.save(flush); }
    double getPowerRoll() const { return balance(Currency::PowerRoll); }
    void addPowerRoll(double amount) { gain(Currency::PowerRoll, amount, false); }
    void minPowerRoll(double amount) { pay(Currency::PowerRoll, amount); }

    // The gold of the running battle; not saved.
    void addGameGold(double amount) { battleGold_ += amount; }
    double getGameGold() const { return battleGold_; }
    void setGameGoldZero() { battleGold_ = 0; }

    // Keys. The setters add their argument.
    void initKeySilver() { silverKeys_.load(); }
    void saveKeySilver() { silverKeys_.save(); }
    void setKeySilver(int more) { addClamped(silverKeys_, more, 0, kMostKeys); }
    int getKeySilver() const { return silverKeys_.get(); }
    void initKeyRed() { redKeys_.load(); }
    void saveKeyRed() { redKeys_.save(); }
    void setKeyRed(int more) { addClamped(redKeys_, more, 0, kMostKeys); }
    int getKeyRed() const { return redKeys_.get(); }
    void initKeyGold() { goldKeys_.load(); }
    void saveKeyGold() { goldKeys_.save(); }
    void setKeyGold(int more) { addClamped(goldKeys_, more, 0, kMostKeys); }
    int getKeyGold() const { return goldKeys_.get(); }

private:
    static constexpr double kSevenDigits = 9999999;
    static constexpr int kMostKeys = 99;

    /// The amount's own flush is that of a gain.
    struct Purse {
        Stored<double> amount;
        double cap;
        bool spendingFlushes;
        Weak<Sprite> icon{};
        /// Gained, but not yet shown: never saved.
        double unshown = 0;
    };

    Purse& purse(Currency currency) { return purses_[static_cast<std::size_t>(currency)]; }
    const Purse& purse(Currency currency) const { return purses_[static_cast<std::size_t>(currency)]; }

    const Calendar& calendar_;
    std::array<Purse, 8> purses_{{
        {{"gold", kNoFlush}, 1e16f, kNoFlush},
        {{"dia", kNoFlush}, kSevenDigits, kFlush},
        {{"soul_stone", kNoFlush}, kLargestAmount, kNoFlush},
        {{"soul_coin", kNoFlush}, kLargestAmount, kNoFlush},
        {{"guild_coin", kNoFlush}, kSevenDigits, kNoFlush},
        {{"enhance_roll", kNoFlush}, kSevenDigits, kFlush},
        {{"high_enhance_roll", kFlush}, kSevenDigits, kFlush},
        {{"power_roll", kFlush}, 100, kFlush},
    }};
    double battleGold_ = 0;
    Stored<int> silverKeys_{"key_silver_value", kFlush};
    Stored<int> redKeys_{"key_red_value", kFlush};
    Stored<int> goldKeys_{"key_gold_value", kFlush};
};

}  // namespace family
