// What time away from the game pays: at once, as the server hands out its seconds, and again for the double. The box
// that tells it shows only what is already paid.
#pragma once

namespace family {

class Experience;
class Tallies;
class Wallet;

class TimeAway {
public:
    struct Siblings {
        Experience& experience;
        Tallies& tallies;
        Wallet& wallet;
    };
    explicit TimeAway(const Siblings& siblings) : with_(siblings) {}

    /// What the time away has paid, kept in memory only, for the box that tells it.
    struct Paid {
        int seconds = 0;
        double experience = 0;
        double gold = 0;
        /// The server's answers that paid it, each an absence.
        int absences = 0;
    };

    /// Pays that many seconds at the plain rate: the experience of the hero's level, then the gold of the level that it
    /// leads to. The absence counts as taken once, and what it paid waits for a box. In one write, which a caller's
    /// write joins.
    void payTimeAway(int seconds);
    /// What has been paid that no box has taken yet, added up; handed to the box that shows it, and so no more here.
    Paid takeTimeAwayToShow();

    /// Pays what a box showed once more, as its double: the same experience and gold. Its absences count as doubled
    /// from then on, and no more as taken once. In one write.
    void payTimeAwayAgain(const Paid& paid);
    /// Holds what a box showed for the video that doubles it; the next payTimeAwayForVideo pays it.
    void offerTimeAwayForVideo(const Paid& paid) { forVideo_ = paid; }
    /// The video's answer: pays the double held for it, once. Tells whether anything was held.
    bool payTimeAwayForVideo();

private:
    Siblings with_;
    Paid toShow_;
    Paid forVideo_;
};

}  // namespace family
