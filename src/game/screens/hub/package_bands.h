// Which package suits the hero's level. Each is offered once, and sold from the hub's package button.
#pragma once

#include "game/ui/hub.h"

class PackageBands {
public:
    explicit PackageBands(Hub* hub) : hub_(hub) {}

    /// Notes the band of the hero's level, and offers its package if that is new.
    void follow();
    /// Opens the shop and, if the bag has room, the package of the band last noted.
    void openList() const;

private:
    Hub* hub_;
    int band_ = 0;
};
