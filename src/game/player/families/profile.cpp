/*
 * Handles identity changes that touch two stored values or depend on the value already held.
 */
#include "game/player/families/profile.h"

namespace family {

void Profile::setUserName(const std::string& name) {
    name_.set(name);
    named_.set(true, kFlush);
}

bool Profile::setBackupCode(const std::string& code) {
    if (code == backupCode_.get()) return true;
    backupCode_.set(code);
    return false;
}

void Profile::reloadIdentity() {
    initUserName();
    // When the name reads as the missing text, the identifier in memory stays as it was.
    if (name_.get() != C_JSON_MGR::kMissingText) initUUID();
}

}  // namespace family
