-- A season turns in one transaction again, which needs no record of where a turn stopped.
DROP TABLE season_turn;
