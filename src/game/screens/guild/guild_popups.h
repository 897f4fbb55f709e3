// The guild's boards that open over its hub: founding, searching, the notice, the mark, a boss's entry and a
// member's sheet.
#pragma once

void registerGuildPopups();
