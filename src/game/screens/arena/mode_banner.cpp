/*
 * Lays a battle's banner and three texts on a row. The texts hang on the background rather than on
 * the picture, so the picture's doubled scale does not enlarge them, and their left anchors let
 * longer words grow to the right from a fixed edge.
 */
#include "game/screens/arena/mode_banner.h"

#include "game/ui/builders.h"

using namespace ui;

namespace {

constexpr int kBannerScale = 2;
constexpr Color kNoteColour{0, 250, 255};

}  // namespace

C_Button* addModeBanner(Sprite* background, const ModeBanner& banner) {
    auto* picture = button(banner.picture).noZoom().scale(kBannerScale).addTo(background);
    label(formatText("%d.%s", banner.number, text(banner.title)), FontSize::Title)
        .outlined()
        .anchor(kLeft)
        .at(left(12, 25))
        .addTo(background);
    label(banner.description, FontSize::Medium)
        .color(kOrange)
        .outlined()
        .anchor(kTopLeft)
        .at(left(12, 15))
        .addTo(background);
    label(banner.note, FontSize::Medium)
        .color(kNoteColour)
        .outlined()
        .anchor(kLeft)
        .at(left(13, -30))
        .onTop()
        .addTo(background);
    return picture;
}
