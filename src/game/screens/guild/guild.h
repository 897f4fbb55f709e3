// The guilds: the guild hub with its lists and rows, and the busy box of the guild lookups.
#pragma once

void registerGuild();
