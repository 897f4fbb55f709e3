-- The name of the request that founded the guild, empty for one that bore none, and the player who founded it: the
-- same named founding sent again by a game that never heard the answer is answered as the first time, after the
-- answer kept for that name has gone, where it was told that the player was in a guild already.
ALTER TABLE guild ADD COLUMN founded_as TEXT NOT NULL DEFAULT '';
ALTER TABLE guild ADD COLUMN founder INTEGER;
