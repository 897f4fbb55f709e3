// What time away from the game pays: at once, as the server hands out its seconds, and again for the double. The box
// that tells it shows only what is already paid, and brings it into the top bar as it shows it.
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

    /// What the top bar leaves out of the gold and experience paid, until the box that shows them lands them.
    struct Unshown {
        double gold = 0;
        double experience = 0;
    };
    /// What the time away has paid, kept in memory only, for the box that tells it.
    struct Paid {
        int seconds = 0;
        double experience = 0;
        double gold = 0;
        /// The server's answers that paid it, each an absence.
        int absences = 0;
        /// What was gained of it, held off the top bar.
        Unshown unshown;
    };

    /// Pays that many seconds at the plain rate: the experience of the hero's level, then the gold of the level that it
    /// leads to. The absence counts as taken once, and what it paid waits for a box, held off the top bar until then.
    /// In one write, which a caller's write joins.
    void payTimeAway(int seconds);
    /// What has been paid that no box has taken yet, added up; handed to the box that shows it, and so no more here.
    /// The box lands what it holds off the top bar.
    Paid takeTimeAwayToShow();
    /// Brings what `held` holds off the top bar into it, once, however often it is called.
    void landTimeAway(Unshown& held);
    /// Brings into the top bar what no box has taken: for a box that will not come. The box that comes shows it still.
    void landTimeAwayUntaken() { landTimeAway(toShow_.unshown); }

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
