-- The heroes that players meet in duels, and the three ladders.

-- One hero to fight: a player's last uploaded snapshot, or one of the rivals that the server makes so that a new
-- player finds opponents of his strength at once. A player's name is his account's; a made rival has its own.
CREATE TABLE rival (
    id       INTEGER PRIMARY KEY,
    account  INTEGER UNIQUE REFERENCES account,
    name     TEXT UNIQUE COLLATE NOCASE,
    level    INTEGER NOT NULL,
    -- The highest combat power that the snapshot reports, by which opponents are matched.
    power    REAL NOT NULL,
    -- The snapshot as the game reads it back, a JSON object; NULL for a player who has uploaded none yet.
    snapshot TEXT,
    -- Where a made rival starts each season on every ladder.
    seed_points INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX rival_by_power ON rival (power) WHERE snapshot IS NOT NULL;

-- 0 is the 1:1 duel, 1 the endless ladder and 2 the mirror, as the game numbers its ladders.
CREATE TABLE standing (
    rival       INTEGER NOT NULL REFERENCES rival,
    ladder      INTEGER NOT NULL,
    points      INTEGER NOT NULL,
    wins        INTEGER NOT NULL DEFAULT 0,
    losses      INTEGER NOT NULL DEFAULT 0,
    streak      INTEGER NOT NULL DEFAULT 0,
    best_streak INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (rival, ladder)
);
-- A rank is the number of standings before one in this order, so that no request sorts the ladder.
CREATE INDEX standing_order ON standing (ladder, points DESC, wins DESC, rival);

-- A player's latest duel on each ladder: the opponent he was shown, and the start that awaits its result. A start
-- counts as a loss until its result comes, since the game reports only wins; a result is taken once.
CREATE TABLE duel (
    rival         INTEGER NOT NULL REFERENCES rival,
    ladder        INTEGER NOT NULL,
    opponent      INTEGER REFERENCES rival,
    started       INTEGER,
    points_before INTEGER NOT NULL DEFAULT 0,
    streak_before INTEGER NOT NULL DEFAULT 0,
    settled       INTEGER NOT NULL DEFAULT 1,
    starts_today  INTEGER NOT NULL DEFAULT 0,
    start_day     INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (rival, ladder)
);

-- The season that the ladders' standings belong to; one row.
CREATE TABLE season (
    number INTEGER NOT NULL
);
INSERT INTO season VALUES (0);

CREATE INDEX account_by_level ON account (level DESC, exp DESC, id);
