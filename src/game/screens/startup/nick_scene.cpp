/*
 * Shows the terms of use with a check box, a button to accept them and one to restore a backup.
 * agreed_ holds the state of the box: setAgree() flips it and changes both pictures to match, and
 * accept() asks the server for an account only while it is set. The panel for choosing a name is
 * opened separately, through setUserName().
 */
#include "game/screens/startup/nick_scene.h"

#include "engine/widgets/scroll_view.h"
#include "game/online/server_data_manager.h"
#include "game/player/data_manager.h"
#include "game/screens/startup/name_panel.h"
#include "game/screens/startup/startup.h"
#include "game/ui/check_box.h"
#include "game/ui/message.h"
#include "game/ui/popup_manager.h"

namespace {

constexpr TextId kTitle{"main", 46};
constexpr TextId kTerms{"main", 47};
constexpr TextId kAgreement{"main", 49};
constexpr TextId kAgreeFirst{"main", 53};
constexpr TextId kRestore{"main", 188};
constexpr TextId kAccept{"main", 332};

}  // namespace

void Nick_Scene::init() {
    reloadPlayer();
    player().setMainLoadingSceneLayer(this);
    addChild(ColorLayer::create(kBlack));
    ui::sprite("ui/main/main_lobby_01.jpg").opacity(100).scale(1.2f).addTo(this);
    setAgreePop();
}

void Nick_Scene::setUserName() {
    auto* panel = make<NamePanel>();
    panel->init();
    panel->showPopup(this);
}

void Nick_Scene::setAgreePop() {
    auto* board = ui::sprite("popup_small_b.png").at(ui::centre(0, 40)).addTo(this);
    ui::label(kTitle, FontSize::Large).color(ui::kBeige).outlined().at(ui::top(0, -15)).addTo(board);
    addTerms(board);

    auto* agreement =
        ui::label(kAgreement, FontSize::Large).color(ui::kBeige).outlined().at(ui::centre(7, -57)).addTo(board);
    // A child of the label, so that the box keeps its place beside the words wherever they are
    // put.
    checkBox_ =
        ui::button(ui::checkBoxPicture(agreed_)).at(ui::left(-14)).onTap([this] { setAgree(); }).addTo(agreement);

    const auto restore = [this] { ui::openPopup(E_POPUPLIST::Backup, this); };
    // Grey but not locked: a tap without agreement has to reach accept(), which tells the player
    // to agree first.
    acceptButton_ =
        ui::button(ui::kGreyButton).caption(kAccept).at(ui::centre(0, -100)).onTap([this] { accept(); }).addTo(board);
    ui::button(ui::kRedButton).caption(kRestore, 8, -1).at(ui::centre(85, -100)).onTap(restore).addTo(board);
}

void Nick_Scene::addTerms(Node* board) {
    auto* box = ui::shade({220, 90}).at(ui::centre(0, 8)).onTop().addTo(board);
    auto* view = ui::place(ScrollView::create({215, 78})).at({0, 5}).addTo(box);
    view->setScrollBar(4, {2, 2}, kWhite);

    const float size = ui::TextSize(FontSize::Medium).points;
    // The text is wrapped at 200 to fit the view's width of 215, and its height, needed below,
    // follows from the wrapping.
    auto* terms = ui::label(kTerms, size).wrap(200).color(ui::kBeige).anchor(ui::kTop).addTo(view);
    // As tall as the text, so that scrolling ends with its last line.
    view->setInnerContainerSize({210, terms->getContentSize().height});
    // The label hangs from its top edge, so placing it at the container's full height makes the
    // text begin at the top. 105 is half the container's width of 210.
    terms->setPosition(105, view->getInnerContainerSize().height);
}

void Nick_Scene::setAgree() {
    agreed_ = !agreed_;
    checkBox_->setPicture(ui::checkBoxPicture(agreed_));
    acceptButton_->setPicture(agreed_ ? ui::kAmberButton : ui::kGreyButton);
}

void Nick_Scene::accept() {
    if (!agreed_) return ui::toast(this, kAgreeFirst, {.stay = 1.5f, .fontSize = 7});
    gameServer().onPostNameAndUuid();
}
