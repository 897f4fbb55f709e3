-- The name of the request that took a player's latest time away, empty for one that bore none, and the seconds that it
-- handed out: the same named request sent again by a game that never heard the answer is answered as the first time,
-- after the answer kept for that name has gone, where it was answered with nothing.
ALTER TABLE account ADD COLUMN away_taken_as TEXT NOT NULL DEFAULT '';
ALTER TABLE account ADD COLUMN away_taken TEXT NOT NULL DEFAULT '';
