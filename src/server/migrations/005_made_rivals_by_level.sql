-- The rivals that the server makes stand in the level ranking beside the players, best first in this order, so that
-- neither the list nor a player's rank sorts them. Players' own entries (account not null) sit apart in it.
CREATE INDEX rival_by_level ON rival (account, level DESC, id);
