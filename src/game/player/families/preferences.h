// The display options, and what the player has been shown once and should not see again.
#pragma once

#include "game/core/name_info.h"
#include "game/player/stored.h"

namespace family {

// Keeps display switches, the review flag and the tutorial state, partly in the save and partly in
// memory. The switches and the review flag are held in fields that the init methods load from the
// save. Tutorial pages have no field: each call builds the key from the page number, so page 3
// uses "tutorial_poptype_03" and needs no loading first. Marking a single page flushes at once,
// while marking all of them writes every page unflushed and then flushes once. The next page and
// the tutorial number are never saved, so they start from zero in each new object.
class Preferences {
public:
    void initIsBatterySaving() { batterySaving_.load(); }
    void setIsBatterySaving(bool on) { batterySaving_.set(on); }
    bool getIsBatterySaving() const { return batterySaving_.get(); }
    void initIsBurnInSaving() { burnInSaving_.load(); }
    void setIsBurnInSaving(bool on) { burnInSaving_.set(on); }
    bool getIsBurnInSaving() const { return burnInSaving_.get(); }
    void initIsOutPause() { pauseWhenOut_.load(); }
    void setIsOutPause(bool on) { pauseWhenOut_.set(on); }
    bool getIsOutPause() const { return pauseWhenOut_.get(); }
    void initIsAutoPause() { autoPause_.load(); }
    void setIsAutoPause(bool on) { autoPause_.set(on); }
    bool getIsAutoPause() const { return autoPause_.get(); }

    // The request for a review
    void initIsReview() { reviewAsked_.load(); }
    void saveIsReview() { reviewAsked_.save(); }
    void setIsReview(bool asked) { reviewAsked_.set(asked); }
    bool getIsReview() const { return reviewAsked_.get(); }

    // Tutorial pages; `page` is a NAMEINFO::E_POP_TYPE.
    void setIsTutorialPop(bool seen, int page) { seenKey(page).set(seen, kFlush); }
    bool getIsTutorialPop(int page) const { return seenKey(page).get(); }
    void setIsAllTutorial(bool seen) {
        for (int page = 0; page < NAMEINFO::kTutorialPageCount; ++page) seenKey(page).set(seen, kNoFlush);
        saveStore().flush();
    }
    /// The page that the tutorial popup shows next.
    void setTutorialPopNow(int page) { nextPage_ = NAMEINFO::E_POP_TYPE{page}; }
    NAMEINFO::E_POP_TYPE getTutorialPopNow() const { return nextPage_; }
    void setTutorialNum(int number) { tutorialNumber_ = number; }
    int getTutorialNum() const { return tutorialNumber_; }

private:
    static SaveKey<bool> seenKey(int page) { return {"tutorial_poptype_%02d", page}; }

    Stored<bool> batterySaving_{"is_battery_saving", kNoFlush};
    Stored<bool> burnInSaving_{"is_burn_in_saving", kNoFlush};
    Stored<bool> pauseWhenOut_{"is_out_pause", kFlush};
    Stored<bool> autoPause_{"is_auto_pause", kNoFlush};
    Stored<bool> reviewAsked_{"is_review", kFlush};
    NAMEINFO::E_POP_TYPE nextPage_{};
    int tutorialNumber_ = 0;
};

}  // namespace family
