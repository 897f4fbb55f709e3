// What a player could see and press right now.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace driver {

/// A visible label, picture or button.
struct Sight {
    engine::Description::Kind kind;
    std::string text;
    /// In design points, cut to what is shown.
    engine::Rect box;
    /// Beneath a popup or a notice.
    bool covered = false;
    /// A label that pictures drawn after it hide, for the most part: the player cannot read it.
    bool hidden = false;
    /// Partly hidden by a clip, such as the edge of a list.
    bool cut = false;
    /// A grey button is seen, but ignores touches.
    bool takesTouches = false;

    /// Of a sprite that shows its whole picture, unturned: where in the texture, and how it lies on screen.
    struct Picture {
        engine::TextureRef texture;
        std::string frame;
        engine::Rect uv;
        engine::Rect stored;
        engine::Transform toWorld;
        engine::Rect clip;
    };
    std::optional<Picture> picture;
    /// Of a label drawn in the letters of a picture, that picture.
    std::string letters;

    /// The part of the box in which a picture has pixels that are not clear; the box for all else. The pixels are read
    /// only when this is asked, and only which of them are clear is kept.
    engine::Rect drawn() const;
};

/// Whether it is a label that contains the text or is drawn in the letters of that picture, or a picture or button of
/// that name.
bool shows(const Sight& sight, std::string_view text);

/// Whether look() leaves out the labels that pictures drawn after them hide.
enum class Hidden { Left, Kept };

/// Back to front.
std::vector<Sight> look(Hidden hidden = Hidden::Left);
/// What no popup or notice covers, back to front.
std::vector<Sight> inReach();

/// The labels, pictures and buttons with their boxes, one a line.
std::string describe(const std::vector<Sight>& sights);

}  // namespace driver
