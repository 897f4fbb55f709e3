// The sound manager for callers that keep no track of the switches: it reads them from the save before every play.
#pragma once

#include "game/ui/sound_manager.h"

class C_SOUND_MGR_01 : public Singleton<C_SOUND_MGR_01> {
public:
    SoundId playBgm(const std::string& name, bool loop = true) { return upToDate().playBgm(name, loop); }
    SoundId playEffect(const std::string& name, bool loop = false) { return upToDate().playEffect(name, loop); }
    void setVibrate(float seconds) { upToDate().setVibrate(seconds); }

private:
    static C_SOUND_MGR& upToDate() {
        C_SOUND_MGR::init();
        return sounds();
    }
};
