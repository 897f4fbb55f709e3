#include "game/battle/battlefield.h"

#include "engine/actions/actions.h"
#include "engine/render/texture_cache.h"
#include "game/ui/builders.h"

namespace {

constexpr float kLandscapeScale = 2.2f;
constexpr float kLandscapeBottom = 155;

/// The landscape that the last field read ahead for the one after it.
std::string& landscapeAhead() {
    static std::string picture;
    return picture;
}

}  // namespace

Battlefield::Battlefield()
    : m_pBgLayer(Layer::create()),
      m_pBgLayer2(Layer::create()),
      m_pUnitLayer(Layer::create()),
      m_pSkillLayer(Layer::create()) {
    const Size screen = getContentSize();
    const Size world{kWidth, screen.height};
    setContentSize(world);
    setPosition({(screen.width - world.width) / 2, 0});
    for (Layer* layer : {m_pBgLayer, m_pBgLayer2, m_pUnitLayer, m_pSkillLayer}) {
        layer->setContentSize(world);
        addChild(layer);
    }
    // A unit's name and the numbers that rise from it stand over every body and pet, which cross each other's places,
    // and over the skills' dust and smoke, which would hide them.
    setRaisedOnTop(true);
}

void Battlefield::setScrollingLandscape(const std::string& picture, int opacity, Color tint) {
    takeLandscape(picture);
    const auto addPiece = [&](Vec2 corner) {
        return ui::sprite(picture)
            .scale(kLandscapeScale)
            .anchor(ui::kBottomLeft)
            .at(corner)
            .color(tint)
            .opacity(opacity)
            .addTo(m_pBgLayer);
    };
    const float left = screenLeft();
    const Rect first = addPiece({left, kLandscapeBottom})->getBoundingBox();
    m_fScrollWidth = first.size.width;
    addPiece({left + m_fScrollWidth, kLandscapeBottom});

    // On a very tall screen, the picture's top left corner is stretched into more sky.
    if (const float gap = getContentSize().height - first.maxY(); gap > 0) {
        Sprite* sky = addPiece({left, first.maxY()});
        sky->setTextureRect({0, 0, 1, 1});
        sky->setScale(2 * m_fScrollWidth, gap);
    }
}

void Battlefield::setStillLandscape(const std::string& picture, float bottom, float scale) {
    takeLandscape(picture);
    ui::sprite(picture).scale(scale).anchor(ui::kBottom).at(ui::bottom(0, bottom)).addTo(m_pBgLayer);
}

void Battlefield::takeLandscape(const std::string& picture) {
    m_sLandscape = picture;
    // Read ahead for a stage that did not come, as when the player left the road between them.
    if (landscapeAhead() == picture) return;
    textures().remove(landscapeAhead());
    landscapeAhead().clear();
}

void Battlefield::readAheadLandscape(const std::string& picture) {
    if (landscapeAhead() != m_sLandscape) textures().remove(landscapeAhead());
    landscapeAhead() = picture;
    textures().drawAhead({textures().load(picture)});
}

void Battlefield::dropIn() {
    for (Layer* layer : {m_pBgLayer, m_pBgLayer2}) {
        layer->setPositionY(getContentSize().height);
        layer->runAction(act::sequence({act::delay(0.2f), act::easeInOut(act::moveTo(0.5f, {}), 5)}));
    }
}

void Battlefield::startScrolling() {
    if (m_fScrollWidth <= 0) return;
    stopScrolling();
    m_pBgLayer->runAction(act::repeatForever(act::sequence({setBgMove(3.5f), act::place({})})));
    m_pBgLayer2->runAction(setBgMove(0.5f));
}

/// One copy's width to the left. Like a unit's, the speed is in points a frame.
Action Battlefield::setBgMove(float speed) const {
    return act::moveTo(m_fScrollWidth / (speed * 60), {-m_fScrollWidth, 0});
}

void Battlefield::holdScrolling(bool held) {
    for (Layer* layer : {m_pBgLayer, m_pBgLayer2}) held ? layer->pause() : layer->resume();
}

void Battlefield::stopScrolling() {
    for (Layer* layer : {m_pBgLayer, m_pBgLayer2}) layer->stopAllActions();
}

void Battlefield::onExit() {
    // The field that follows has taken its landscape by now, and keeps it if it is this one.
    if (m_bReleasesLandscape && m_sLandscape != landscapeAhead()) textures().remove(m_sLandscape);
}
