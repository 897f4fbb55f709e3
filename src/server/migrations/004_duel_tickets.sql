-- The 1:1 duels that each rival has started, kept for a day, by which the server holds a player to his tickets.
CREATE TABLE duel_start (
    rival  INTEGER NOT NULL REFERENCES rival,
    ladder INTEGER NOT NULL,
    at     INTEGER NOT NULL
);
CREATE INDEX duel_start_by_time ON duel_start (rival, ladder, at);

-- From now on a mail's "paid" holds the time at which it was claimed; mail claimed before reads as claimed at 1.
