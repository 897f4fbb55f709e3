/*
 * Packs the arguments of the various message calls into one ShortMessage and hands it to the
 * player's UI link, which does the showing. The fixed forms take their text from the caller, while
 * the two announce methods look theirs up by text id or material.
 */
#include "game/player/families/messages.h"

#include "engine/scene/layer.h"
#include "game/core/tables.h"
#include "game/core/text.h"
#include "game/player/families/language.h"
#include "game/player/player_links.h"
#include "game/player/table_columns.h"

namespace family {
namespace {

using Form = ShortMessage::Form;

// The text is filled in with the material's name and then the amount, so a translation has to
// accept both in that order.
constexpr TextId kMaterialGained{"pop_raid", 17};

void show(const ShortMessage& message) {
    service<PlayerUiLink>().showMessage(message);
}

}  // namespace

void Messages::setSimplePopup(Node* parent, const Vec2& position, int width, int height, const std::string& text,
                              float stay, float fontSize, float delay) {
    show({Form::OneLine, parent, position, width, height, {}, {}, text, stay, fontSize, delay});
}

void Messages::setSimplePopup(Node* parent, const Vec2& position, int width, int height, const std::string& title,
                              const std::string& text, float stay, float fontSize) {
    // This form takes no delay, so the message keeps the default one.
    show({Form::TwoLines, parent, position, width, height, title, {}, text, stay, fontSize});
}

void Messages::setSimplePopupGrocery(Node* parent, const Vec2& position, int width, int height, const std::string& icon,
                                     const std::string& text, float stay, float fontSize, float delay) {
    show({Form::Icon, parent, position, width, height, {}, icon, text, stay, fontSize, delay});
}

void Messages::setSimplePopupAni(Node* parent, const Vec2& position, int width, int height, const std::string& icon,
                                 const std::string& text, float stay, float fontSize, float delay) {
    setSimplePopupGrocery(parent, position, width, height, icon, text, stay, fontSize, delay);
}

void Messages::setPopupAnimation(Sprite* board) {
    // A null board is ignored, so callers need not test it.
    if (board) service<PlayerUiLink>().animatePopup(*board);
}

void Messages::announce(Layer* layer, TextId what, Manner manner) const {
    // Members left out, such as the form, position and size, keep the defaults of ShortMessage.
    show({.parent = layer,
          .text = text(what),
          .stay = manner.stay,
          .fontSize = language_.getFontSize()[manner.fontStep],
          .delay = manner.delay,
          .isNews = manner.isNews});
}

// Uses a fixed font size instead of the language's steps, which lets it be static.
void Messages::announceMaterial(Layer* layer, int material, int amount, float delay) {
    show({.form = Form::Icon,
          .parent = layer,
          .width = 150,
          .height = 30,
          .icon = cellText(Table::Grocery, material, GroceryColumn::Icon),
          .text = text(kMaterialGained, text({"grocery", material}), amount),
          .stay = 0.5f,
          .fontSize = 8,
          .delay = delay});
}

}  // namespace family
