-- How many stand at each place of a ladder's order and of the level ranking, kept by the tables' own triggers, so that
-- a rank is a sum over the few points, wins and levels above the player instead of a count of everyone before him.
-- A tally that falls to 0 is kept: it adds nothing to a sum.

-- The standings of a ladder at each number of points.
CREATE TABLE standing_by_points (
    ladder    INTEGER NOT NULL,
    points    INTEGER NOT NULL,
    standings INTEGER NOT NULL,
    PRIMARY KEY (ladder, points)
) WITHOUT ROWID;
-- The same at each number of wins among those of equal points, which the ladder's order places next.
CREATE TABLE standing_by_wins (
    ladder    INTEGER NOT NULL,
    points    INTEGER NOT NULL,
    wins      INTEGER NOT NULL,
    standings INTEGER NOT NULL,
    PRIMARY KEY (ladder, points, wins)
) WITHOUT ROWID;
INSERT INTO standing_by_points SELECT ladder, points, count(*) FROM standing GROUP BY ladder, points;
INSERT INTO standing_by_wins SELECT ladder, points, wins, count(*) FROM standing GROUP BY ladder, points, wins;

CREATE TRIGGER standing_counted AFTER INSERT ON standing BEGIN
    INSERT INTO standing_by_points VALUES (new.ladder, new.points, 1)
        ON CONFLICT (ladder, points) DO UPDATE SET standings = standings + 1;
    INSERT INTO standing_by_wins VALUES (new.ladder, new.points, new.wins, 1)
        ON CONFLICT (ladder, points, wins) DO UPDATE SET standings = standings + 1;
END;
CREATE TRIGGER standing_uncounted AFTER DELETE ON standing BEGIN
    UPDATE standing_by_points SET standings = standings - 1 WHERE ladder = old.ladder AND points = old.points;
    UPDATE standing_by_wins SET standings = standings - 1
        WHERE ladder = old.ladder AND points = old.points AND wins = old.wins;
END;
CREATE TRIGGER standing_moved AFTER UPDATE OF ladder, points, wins ON standing
    WHEN old.ladder != new.ladder OR old.points != new.points OR old.wins != new.wins BEGIN
    UPDATE standing_by_points SET standings = standings - 1 WHERE ladder = old.ladder AND points = old.points;
    INSERT INTO standing_by_points VALUES (new.ladder, new.points, 1)
        ON CONFLICT (ladder, points) DO UPDATE SET standings = standings + 1;
    UPDATE standing_by_wins SET standings = standings - 1
        WHERE ladder = old.ladder AND points = old.points AND wins = old.wins;
    INSERT INTO standing_by_wins VALUES (new.ladder, new.points, new.wins, 1)
        ON CONFLICT (ladder, points, wins) DO UPDATE SET standings = standings + 1;
END;

-- The accounts at each level.
CREATE TABLE accounts_at_level (
    level    INTEGER PRIMARY KEY,
    accounts INTEGER NOT NULL
);
INSERT INTO accounts_at_level SELECT level, count(*) FROM account GROUP BY level;

CREATE TRIGGER account_counted AFTER INSERT ON account BEGIN
    INSERT INTO accounts_at_level VALUES (new.level, 1)
        ON CONFLICT (level) DO UPDATE SET accounts = accounts + 1;
END;
CREATE TRIGGER account_uncounted AFTER DELETE ON account BEGIN
    UPDATE accounts_at_level SET accounts = accounts - 1 WHERE level = old.level;
END;
CREATE TRIGGER account_leveled AFTER UPDATE OF level ON account WHEN old.level != new.level BEGIN
    UPDATE accounts_at_level SET accounts = accounts - 1 WHERE level = old.level;
    INSERT INTO accounts_at_level VALUES (new.level, 1)
        ON CONFLICT (level) DO UPDATE SET accounts = accounts + 1;
END;
