/*
 * Tells a story page by page, with a slowly growing picture and words typed out in a band. A
 * subclass hands its pages to tell(), at least one, since the first is shown at once. The arrow
 * and the taps both go through advance(), which completes the words, turns the page or, on the
 * last one, offers the button to go on. The subclass's leave() ends the story.
 */
#include "game/screens/startup/story_scene.h"

#include "engine/actions/actions.h"
#include "game/ui/band.h"
#include "game/ui/sound_manager.h"

namespace {
constexpr TextId kContinue{"main", 93};
}

void StoryScene::tell(const ui::Text& heading, std::vector<Page> pages) {
    pages_ = std::move(pages);
    setBgSound();
    setTouchEnabled(true);
    buildScreen(heading);
    showPage();
}

void StoryScene::setBgSound() {
    restartMusic("sounds/bg_story.mp3");
}

void StoryScene::buildScreen(const ui::Text& heading) {
    addChild(ColorLayer::create(kBlack));
    picture_ = ui::place(Sprite::create()).at(ui::centre()).addTo(this);
    ui::sprite("ui/lobby/main_title.png").scale(0.5f).at(ui::centre(0, -210)).addTo(this);
    ui::shade(getContentSize()).opacity(150).onTop().addTo(this);

    auto* band = ui::shade({270, 90}).opacity(150).onTop().addTo(this);
    ui::extendToSides(band);
    ui::addNextArrow(band, [this] { advance(); });
    words_ = ui::place(make<Typewriter>(FontSize::Large, Typewriter::kStoryPace)).at(ui::centre()).addTo(band);
    words_->setAlignment(TextAlign::Centre);
    ui::label(heading, FontSize::Medium).color({255, 180, 0}).outlined().at(ui::centre(0, 52)).onTop().addTo(this);

    continueButton_ =
        ui::button("images/blank1.png").at(ui::centre(0, -120)).hidden().onTop().onTap([this] { leave(); }).addTo(this);
    continueLabel_ = ui::label(kContinue, FontSize::Title).outlined().opacity(0).addTo(continueButton_);
}

void StoryScene::showPage() {
    setBgAnimation();
    words_->write(pages_[page_].words);
}

void StoryScene::viewNextText() {
    ++page_;
    showPage();
}

void StoryScene::setBgAnimation() {
    // Ends the last page's ten-second growth, which could otherwise still be running on the new
    // picture.
    picture_->stopAllActions();
    picture_->setPicture(pages_[page_].picture);
    picture_->setOpacity(0);
    picture_->setScale(2.5f);
    picture_->runAction(act::spawn({act::fadeIn(0.5f), act::scaleTo(10, 2.6f)}));
}

void StoryScene::onTouchEnded(const Touch&) {
    // On the last page a tap leaves at once, even with words still being typed. The arrow ignores
    // the result of advance(), so it only completes them and brings up the button.
    if (advance()) return;
    // Keeps another tap from calling leave() a second time.
    setTouchEnabled(false);
    leave();
}

bool StoryScene::advance() {
    // page_ counts from 0, so of three pages the last is 2.
    if (page_ + 1 == pages_.size()) {
        words_->viewAllText();
        offerToContinue();
        return false;
    }
    if (words_->isDone()) {
        viewNextText();
    } else {
        words_->viewAllText();
    }
    return true;
}

void StoryScene::offerToContinue() {
    continueButton_->setVisible(true);
    // The arrow can lead here again and again on the last page; stopping first keeps the blinking
    // from running twice over.
    continueLabel_->stopAllActions();
    continueLabel_->setOpacity(0);
    continueLabel_->runAction(
        act::repeatForever(act::sequence({act::fadeIn(0.5f), act::delay(0.3f), act::fadeOut(1)})));
}
