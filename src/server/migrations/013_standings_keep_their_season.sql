-- A season's turn rewrites no standing. Each keeps the season it was last written in and the points that it begins a
-- season with; one of an older season reads everywhere as begun anew, at those points with no games, until its first
-- write in this season. The tallies count every standing as it reads, and the turn sets them from a tally of the
-- points that the standings begin with.
DROP TRIGGER standing_counted;
DROP TRIGGER standing_uncounted;
DROP TRIGGER standing_moved;

ALTER TABLE standing ADD COLUMN season INTEGER NOT NULL DEFAULT 0;
UPDATE standing SET season = (SELECT number FROM season);
-- A made rival's seed points, or the ladders' start points for a player: those of the server's tables when this was
-- written, which the server writes again as it starts if its tables give others.
ALTER TABLE standing ADD COLUMN fresh INTEGER NOT NULL DEFAULT 1000;
UPDATE standing SET fresh = (SELECT seed_points FROM rival WHERE rival.id = standing.rival)
    WHERE rival IN (SELECT id FROM rival WHERE account IS NULL);
-- The start points that the players' standings hold.
ALTER TABLE season ADD COLUMN start_points INTEGER NOT NULL DEFAULT 1000;

-- The season's order, and that of each older season's standings as they read now: both lists are the first few rows
-- of an index.
DROP INDEX standing_order;
CREATE INDEX standing_order ON standing (ladder, season, points DESC, wins DESC, rival);
CREATE INDEX standing_fresh_order ON standing (ladder, season, fresh DESC, rival);

-- The standings of a ladder that begin a season at each number of points.
CREATE TABLE standing_by_fresh (
    ladder    INTEGER NOT NULL,
    points    INTEGER NOT NULL,
    standings INTEGER NOT NULL,
    PRIMARY KEY (ladder, points)
) WITHOUT ROWID;
INSERT INTO standing_by_fresh SELECT ladder, fresh, count(*) FROM standing GROUP BY ladder, fresh;

-- The tally of points counts every standing at its points as they read: its own in the season it was written in, else
-- those it begins with. Among equal points, the season's own standings of more wins are a short range of its order, and
-- those of an older season have none: the tally of wins, which the turn would have to empty, is no longer kept.
DROP TABLE standing_by_wins;
CREATE TRIGGER standing_counted AFTER INSERT ON standing BEGIN
    INSERT INTO standing_by_points SELECT new.ladder, iif(new.season = number, new.points, new.fresh), 1 FROM season
        WHERE true ON CONFLICT (ladder, points) DO UPDATE SET standings = standings + 1;
    INSERT INTO standing_by_fresh VALUES (new.ladder, new.fresh, 1)
        ON CONFLICT (ladder, points) DO UPDATE SET standings = standings + 1;
END;
CREATE TRIGGER standing_uncounted AFTER DELETE ON standing BEGIN
    UPDATE standing_by_points SET standings = standings - 1 WHERE ladder = old.ladder
        AND points = (SELECT iif(old.season = number, old.points, old.fresh) FROM season);
    UPDATE standing_by_fresh SET standings = standings - 1 WHERE ladder = old.ladder AND points = old.fresh;
END;
CREATE TRIGGER standing_moved AFTER UPDATE OF ladder, points, season, fresh ON standing
    WHEN old.ladder != new.ladder OR old.points != new.points OR old.season != new.season
        OR old.fresh != new.fresh BEGIN
    UPDATE standing_by_points SET standings = standings - 1 WHERE ladder = old.ladder
        AND points = (SELECT iif(old.season = number, old.points, old.fresh) FROM season);
    INSERT INTO standing_by_points SELECT new.ladder, iif(new.season = number, new.points, new.fresh), 1 FROM season
        WHERE true ON CONFLICT (ladder, points) DO UPDATE SET standings = standings + 1;
END;
CREATE TRIGGER standing_fresh_moved AFTER UPDATE OF ladder, fresh ON standing
    WHEN old.ladder != new.ladder OR old.fresh != new.fresh BEGIN
    UPDATE standing_by_fresh SET standings = standings - 1 WHERE ladder = old.ladder AND points = old.fresh;
    INSERT INTO standing_by_fresh VALUES (new.ladder, new.fresh, 1)
        ON CONFLICT (ladder, points) DO UPDATE SET standings = standings + 1;
END;

-- The starts still awaiting their results, which a new season settles.
CREATE INDEX duel_open ON duel (rival) WHERE settled = 0;
