#include "game/screens/growth/costume_manager.h"

void C_COSTUME_MGR::deleteAll() {
    free_.clear();
    paid_.clear();
}

void C_COSTUME_MGR::mark(int free, int paid) {
    free_.mark(free);
    paid_.mark(paid);
}
