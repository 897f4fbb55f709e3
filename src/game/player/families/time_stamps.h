// The three server times of the time document, which a restored backup leaves alone.
#pragma once

#include "game/core/json_manager.h"
#include "game/player/families/server_status.h"

namespace family {

class TimeStamps {
public:
    // The last load from the server
    void initLoadTime() { loaded_.load(); }
    void saveLoadTime() { loaded_.save(); }
    void setLoadTime(unsigned time) { loaded_.set(time); }
    unsigned getLoadTime() const { return loaded_.time; }

    // The last backup
    void initSaveTime() { saved_.load(); }
    void saveSaveTime() { saved_.save(); }
    void setSaveTime(unsigned time) { saved_.set(time); }
    unsigned getSaveTime() const { return saved_.time; }

    // When the held rankings were last dropped; 0 makes the next screen fetch them.
    void initRankResetTime() { rankingsDropped_.load(); }
    void saveRankResetTime() { rankingsDropped_.save(); }
    void setRankResetTime(unsigned time) { rankingsDropped_.set(time); }
    unsigned getRankResetTime() const { return rankingsDropped_.time; }

private:
    struct Stamp {
        const char* key;
        unsigned time = 0;

        void load() { time = static_cast<unsigned>(saveStore().getTimeForTimeKey(key, ServerStatus::kLatestClock)); }
        void save() const { saveStore().setTimeForTimeKey(key, time, ServerStatus::kLatestClock, kFlush); }
        void set(unsigned newTime) {
            time = newTime;
            save();
            load();  // A time past the latest clock is written as none.
        }
    };

    Stamp loaded_{"data_load_time"};
    Stamp saved_{"data_save_time"};
    Stamp rankingsDropped_{"rank_reset_time"};
};

}  // namespace family
