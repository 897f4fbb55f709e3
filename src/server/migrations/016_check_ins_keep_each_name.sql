-- The names of the requests that made a player's last check-ins, one for each day counted: a check-in sent again by a
-- game that never heard its answer is answered as the first time after that answer has gone, though a later day's
-- check-in has been counted since. The player's last check-in row kept the latest name alone.
CREATE TABLE guild_check_in_name (
    rival      INTEGER NOT NULL REFERENCES rival,
    day        INTEGER NOT NULL,
    claimed_as TEXT NOT NULL,
    PRIMARY KEY (rival, day)
) WITHOUT ROWID;
INSERT INTO guild_check_in_name (rival, day, claimed_as)
    SELECT rival, day, claimed_as FROM guild_attendance WHERE claimed_as != '';
ALTER TABLE guild_attendance DROP COLUMN claimed_as;
