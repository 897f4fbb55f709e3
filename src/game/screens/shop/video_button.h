// The button of the roulette and the secret shop that trades a video for a reward: a few times a day, ten minutes
// apart.
#pragma once

#include "game/ui/builders.h"
#include "game/ui/cool_down.h"

class VideoButton final : public C_Button {
public:
    struct Offer {
        const char* picture;
        TextId caption;
        float captionLift;
        /// An AdReward::Type.
        int reward;
        int (*leftToday)();
        /// A format for leftToday.
        TextId countLine;
        TextId noneLeft;
        TextId noVideoTitle;
        TextId noVideo;
        // The saved moment of the last video
        unsigned (*lastTime)();
        void (*storeTime)(int now);
    };

    /// It stays grey for its first second at least.
    explicit VideoButton(const Offer& offer);

    void enableIfRested();
    void draw() override;

private:
    void take();
    void showTime(int seconds);

    Offer offer_;
    Label* count_;
    Label* time_;
    CoolDown* coolDown_;
};
