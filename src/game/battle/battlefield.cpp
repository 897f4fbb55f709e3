#include "game/battle/battlefield.h"

#include "engine/actions/actions.h"
#include "engine/render/texture_cache.h"
#include "game/ui/builders.h"

namespace {

constexpr float kLandscapeScale = 2.2f;

}  // namespace

Battlefield::Battlefield()
    : m_pBgLayer(Layer::create()),
      m_pBgLayer2(Layer::create()),
      m_pUnitLayer(Layer::create()),
      m_pSkillLayer(Layer::create()) {
    for (Layer* layer : {m_pBgLayer, m_pBgLayer2, m_pUnitLayer, m_pSkillLayer}) addChild(layer);
}

void Battlefield::setScrollingLandscape(const std::string& picture, int opacity) {
    m_sLandscape = picture;
    const auto addCopy = [&](float x) {
        return ui::sprite(picture)
            .scale(kLandscapeScale)
            .anchor(ui::kBottomLeft)
            .at({x, 155})
            .color({200, 200, 200})
            .opacity(opacity)
            .addTo(m_pBgLayer);
    };
    m_fScrollWidth = addCopy(0)->getContentSize().width * kLandscapeScale;
    addCopy(m_fScrollWidth);
}

void Battlefield::setStillLandscape(const std::string& picture, float bottom) {
    m_sLandscape = picture;
    ui::sprite(picture).scale(kLandscapeScale).anchor(ui::kBottom).at(ui::bottom(0, bottom)).addTo(m_pBgLayer);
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
    textures().remove(m_sLandscape);
}
