/*
 * Sells pets and costumes through one path, with the differences kept in two Goods constants of
 * functions and texts. offer checks ownership and diamonds and asks the player; a yes runs buy,
 * which pays, grants, updates the player's state and shows a toast.
 */
#include "game/screens/growth/goods.h"

#include "game/core/tables.h"
#include "game/player/data_manager.h"
#include "game/player/table_columns.h"
#include "game/ui/dialog.h"
#include "game/ui/hub.h"
#include "game/ui/message.h"
#include "game/ui/trade.h"

namespace {

void buy(const Goods& goods, int index) {
    // Checked again because the answer comes later than offer's own check, and a second grant
    // would raise the level once more.
    if (goods.isOwned(index)) return;
    player().buy(Currency::Dia, goods.price(index), [&] { goods.grant(index); });
    // A costume adds its bonus as soon as it is owned.
    player().setStateAll();
    ui::toast(ui::hub(), goods.bought, ui::kTradeMessage);
}

}  // namespace

const Goods kPetsForSale{
    .price = [](int pet) { return cellInt(Table::Pet, pet + 1, PetColumn::Price); },
    .isOwned = [](int pet) { return player().getPetisPayment(pet); },
    .grant =
        [](int pet) {
            // Level first: setting the payment flag writes the save, and a level raised after it
            // would miss that write.
            player().upgradePetLv(pet, 1);
            player().setPetisPayment(pet, true);
        },
    .button = ui::kRowDullButton,
    .title = {"main", 127},
    .question = {"main", 128},
    .bought = {"main", 122},
};

const Goods kCostumesForSale{
    .price = [](int costume) { return cellInt(Table::PayCostumeInfo, costume + 1, PayCostumeInfoColumn::Price); },
    .isOwned = [](int costume) { return player().getPurchaseCostumeIsPayment(costume); },
    .grant =
        [](int costume) {
            player().upgradePurchaseCostumeLv(costume, 1);
            player().setPurchaseCostumeIsPayment(costume, true);
        },
    .button = ui::kRowBlueButton,
    .title = {"main", 238},
    .question = {"main", 239},
    .bought = {"main", 123},
};

void offer(const Goods& goods, int index, Node* layer) {
    // The row's button outlives a purchase by up to a second.
    if (goods.isOwned(index)) return;
    if (player().getDia() < goods.price(index)) return ui::toast(layer, TradeText::TooFewDiamonds);
    // goods is captured by reference and used after offer returns, so it must outlive the dialog,
    // as the two constants at namespace scope do.
    ui::confirm(ui::hub(), {.title = goods.title, .message = goods.question, .note = TradeText::NoRefund},
                TradeText::Buy, TradeText::Cancel, [&goods, index] { buy(goods, index); });
}
