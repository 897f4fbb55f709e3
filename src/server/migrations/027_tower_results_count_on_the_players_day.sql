-- A player's tower results of his own day, by which a tower holds him to its daily entries, apart from the boards: a
-- result counts on his own day, which a clock set back does not lower, and goes on the board of the server's day,
-- which everyone shares. A board entry's own count of results stays what went into it.
CREATE TABLE tower_entry (
    rival   INTEGER NOT NULL REFERENCES rival,
    tower   INTEGER NOT NULL,
    day     INTEGER NOT NULL,
    results INTEGER NOT NULL,
    PRIMARY KEY (rival, tower)
) WITHOUT ROWID;

-- Each player's latest day of each tower, as the boards counted it.
INSERT INTO tower_entry (rival, tower, day, results)
    SELECT rival, kind, day, results FROM board_entry AS entry
    WHERE board = 1 AND results > 0 AND day = (SELECT max(day) FROM board_entry AS later
        WHERE later.board = 1 AND later.kind = entry.kind AND later.rival = entry.rival AND later.results > 0);
