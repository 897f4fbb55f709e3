-- Guilds: their members and the applications that wait for a master, the players' check-ins and guild-boss entries.
-- A member is a rival, so that the server's own rivals can fill the guilds that a new player finds.

-- `code` is what the game calls the guild's identifier; `seeded` marks the server's own guilds.
CREATE TABLE guild (
    id        INTEGER PRIMARY KEY,
    code      TEXT NOT NULL UNIQUE,
    name      TEXT NOT NULL UNIQUE COLLATE NOCASE,
    master    INTEGER NOT NULL REFERENCES rival,
    mark      INTEGER NOT NULL DEFAULT 1,
    notice    TEXT NOT NULL DEFAULT '',
    -- Everything the guild has earned; it never falls, and sets the guild's level.
    exp       INTEGER NOT NULL DEFAULT 0,
    join_free INTEGER NOT NULL DEFAULT 0,
    join_open INTEGER NOT NULL DEFAULT 1,
    founded   INTEGER NOT NULL,
    seeded    INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX guild_order ON guild (exp DESC, id);

-- A rival belongs to one guild at most.
CREATE TABLE guild_member (
    rival        INTEGER PRIMARY KEY REFERENCES rival,
    guild        INTEGER NOT NULL REFERENCES guild,
    joined       INTEGER NOT NULL,
    contribution INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX guild_member_by_guild ON guild_member (guild, joined);

CREATE TABLE guild_application (
    rival   INTEGER NOT NULL REFERENCES rival,
    guild   INTEGER NOT NULL REFERENCES guild,
    applied INTEGER NOT NULL,
    PRIMARY KEY (rival, guild)
);
CREATE INDEX guild_application_by_guild ON guild_application (guild, applied);

-- What the guild lists show of a player: his latest report of level, power and costume.
CREATE TABLE guild_card (
    rival        INTEGER PRIMARY KEY REFERENCES rival,
    level        INTEGER NOT NULL,
    power_now    INTEGER NOT NULL,
    power_max    INTEGER NOT NULL,
    costume_type INTEGER NOT NULL,
    costume_num  INTEGER NOT NULL
);

-- A player's latest guild check-in: one a server day, in whichever guild he was then.
CREATE TABLE guild_attendance (
    rival INTEGER PRIMARY KEY REFERENCES rival,
    guild INTEGER NOT NULL,
    day   INTEGER NOT NULL,
    at    INTEGER NOT NULL
);

-- A player's guild-boss entries: those of the day, and those that await their clear, each of which one clear settles.
CREATE TABLE guild_boss_entry (
    rival     INTEGER PRIMARY KEY REFERENCES rival,
    guild     INTEGER NOT NULL,
    day       INTEGER NOT NULL,
    entered   INTEGER NOT NULL DEFAULT 0,
    unsettled INTEGER NOT NULL DEFAULT 0
);

-- A guild list's player: his name, and his card or, for a rival that has sent none, his hero's level, power and
-- costume (the list's "costume_type" is whether it was bought, the hero's is its number).
CREATE VIEW guild_player AS
SELECT rival.id AS rival,
       coalesce(account.name, rival.name) AS name,
       coalesce(card.level, rival.level) AS level,
       coalesce(card.power_now, CAST(rival.power AS INTEGER)) AS power_now,
       coalesce(card.power_max, CAST(rival.power AS INTEGER)) AS power_max,
       coalesce(card.costume_type, json_extract(rival.snapshot, '$.costume_payment'), 0) AS costume_type,
       coalesce(card.costume_num, json_extract(rival.snapshot, '$.costume_type'), 0) AS costume_num,
       account.last_seen AS last_seen
FROM rival LEFT JOIN account ON account.id = rival.account LEFT JOIN guild_card AS card ON card.rival = rival.id;
