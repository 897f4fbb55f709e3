-- The guilds that would take a newcomer are listed in this order, those that take him at once first, so that the list
-- is read off it and stops at its length instead of counting every guild's members.
CREATE INDEX guild_for_newcomers ON guild (join_open, join_free DESC, exp DESC, id);
