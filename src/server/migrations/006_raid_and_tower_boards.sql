-- The raids and towers: each day's boards of damage, and the raid starts that await their results.

-- 0 is a raid, 1 a tower; `kind` is the raid or tower as the game numbers it, from 1. A player's entry holds his best
-- damage of the day on that board; the server's own rivals are given theirs when the day's board is first shown.
CREATE TABLE board_entry (
    board   INTEGER NOT NULL,
    kind    INTEGER NOT NULL,
    day     INTEGER NOT NULL,
    rival   INTEGER NOT NULL REFERENCES rival,
    damage  REAL NOT NULL,
    -- The results taken for it today, by which a tower is held to its daily entries.
    results INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (board, kind, day, rival)
);
-- A day's board and a player's place on it are read off this order, so that no request sorts the players.
CREATE INDEX board_order ON board_entry (board, kind, day, damage DESC, rival);

-- The boards whose rivals have had their damage, by day.
CREATE TABLE board_seeded (
    board INTEGER NOT NULL,
    kind  INTEGER NOT NULL,
    day   INTEGER NOT NULL,
    PRIMARY KEY (board, kind, day)
);

-- A player's latest start of each raid: the boss he was sent against, on which day, and whether its result has come.
CREATE TABLE raid_start (
    rival        INTEGER NOT NULL REFERENCES rival,
    raid         INTEGER NOT NULL,
    boss         INTEGER NOT NULL,
    day          INTEGER NOT NULL,
    starts_today INTEGER NOT NULL,
    settled      INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (rival, raid)
);
