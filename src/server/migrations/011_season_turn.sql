-- A new season's turn, done in steps between the requests: the rewards of the ladders from number `ladders_paid` on,
-- by the standings of the season before, are still to be paid, and then the standings from the row `next_standing` on
-- started anew. No row while no turn is under way.
CREATE TABLE season_turn (
    ladders_paid  INTEGER NOT NULL,
    next_standing INTEGER NOT NULL
);
