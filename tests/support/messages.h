// What the short messages say, whether they show already or wait for their turn.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/director.h"
#include "game/ui/message_queue.h"

namespace support {

inline void collectToldLines(const engine::Node& node, std::vector<std::string>& lines) {
    const bool isMessage = dynamic_cast<const ui::MessageBox*>(&node) != nullptr;
    for (const auto& child : node.getChildren()) {
        if (!isMessage)
            collectToldLines(*child, lines);
        else if (child->describe().kind == engine::Description::Kind::Label)
            lines.push_back(child->describe().text);
    }
}

/// The lines of every short message on the running scene, shown or waiting for its turn, back to front.
inline std::vector<std::string> toldLines() {
    std::vector<std::string> lines;
    if (const engine::Scene* scene = engine::director().getRunningScene()) collectToldLines(*scene, lines);
    return lines;
}

/// Whether a short message on the running scene has a line of exactly these words, now or when its turn comes.
inline bool isTold(const std::string& words) {
    const auto lines = toldLines();
    return std::ranges::find(lines, words) != lines.end();
}

}  // namespace support
