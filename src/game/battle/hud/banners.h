// The announcements that sweep across a battle. Each removes itself, except the wave's caption.
#pragma once

#include "engine/text/label.h"
#include "game/core/engine_names.h"

namespace banners {

/// "Ready" after `delay`, and "Fight!" 0.9 seconds later.
void setStart(Node* hud, float delay);

/// The empty caption beneath the battle's titles.
Label* addWaveLabel(Node* hud);
void setWaveLabel(Label* waveLabel, const std::string& words);
/// A tower's floor caption: a little lower than a wave's, and it fades in where it stands rather than sliding.
Label* addFloorCaption(Node* hud);
/// Writes `words` into a caption or a title, which fades in where it stands a moment later.
void fadeInCaption(Label* label, const std::string& words);

/// Two warning stripes on `screen`, the word "Boss" between them, and the horn.
void announceBoss(Node* screen, Node* hud);
inline constexpr float kCurtainSeconds = 3;
/// The same on a darkened curtain over all of `scene`, which is gone after `kCurtainSeconds`.
void warnOfBoss(Node* scene);
void setWaveBossText(Node* hud);

struct Verdict {
    const char* picture;
    const char* sound;
};
inline constexpr Verdict kStageClear{"stage_clear.png", "sounds/InfinityStageClear.mp3"};
inline constexpr Verdict kVictory{"victory.png", kStageClear.sound};
inline constexpr Verdict kDefeat{"defeat.png", "sounds/InfinityStageFailed.mp3"};

void showVerdict(Node* hud, const Verdict& verdict);
/// The verdict goes at once, in the frame in which a box opens before it has run its course: even fading, it would
/// stand out above the box's top.
void dismissVerdict(Node* hud);

}  // namespace banners
