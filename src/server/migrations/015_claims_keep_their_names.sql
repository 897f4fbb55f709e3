-- The name of the request that made a once-only reward's claim, or the player's last check-in, empty for one that bore
-- none: the same named request sent again, by a game that never heard the answer, is answered as the first time for
-- as long as the row is kept, after the answer kept for that name has gone.
ALTER TABLE claim ADD COLUMN claimed_as TEXT NOT NULL DEFAULT '';
ALTER TABLE guild_attendance ADD COLUMN claimed_as TEXT NOT NULL DEFAULT '';
