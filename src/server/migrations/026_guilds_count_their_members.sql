-- Each guild's members, kept by the member table's own triggers in the statement that changes it, so that the guilds
-- that would take a newcomer are read off an index of those with room: the list, read in its order, passed the full
-- guilds one by one and counted each one's members.
ALTER TABLE guild ADD COLUMN members INTEGER NOT NULL DEFAULT 0;
UPDATE guild SET members = (SELECT count(*) FROM guild_member WHERE guild_member.guild = guild.id);

CREATE TRIGGER guild_member_counted AFTER INSERT ON guild_member BEGIN
    UPDATE guild SET members = members + 1 WHERE id = new.guild;
END;
CREATE TRIGGER guild_member_uncounted AFTER DELETE ON guild_member BEGIN
    UPDATE guild SET members = members - 1 WHERE id = old.guild;
END;
CREATE TRIGGER guild_member_moved AFTER UPDATE OF guild ON guild_member WHEN old.guild != new.guild BEGIN
    UPDATE guild SET members = members - 1 WHERE id = old.guild;
    UPDATE guild SET members = members + 1 WHERE id = new.guild;
END;

-- The guilds below the member limit of 10, in the list's order, those that take a newcomer at once first. The
-- list's query names the limit as written here, or it is not read off this index.
DROP INDEX guild_for_newcomers;
CREATE INDEX guild_for_newcomers ON guild (join_open, join_free DESC, exp DESC, id) WHERE members < 10;
