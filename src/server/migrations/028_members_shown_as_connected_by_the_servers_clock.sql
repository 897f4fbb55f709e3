-- The server's clock at a player's latest sign of life, as the guild lists show his last connection to the other
-- players: his latest time seen may lie ahead of the clock for a while, where it ran ahead for him, and would show him
-- as connected at whatever time the others look. Empty until his next request; till then his latest time seen stands
-- in for it.
ALTER TABLE account ADD COLUMN connected INTEGER;

DROP VIEW IF EXISTS guild_player;
CREATE VIEW guild_player AS
SELECT rival.id AS rival,
       coalesce(account.name, rival.name) AS name,
       coalesce(card.level, rival.level) AS level,
       coalesce(card.power_now, CAST(rival.power AS INTEGER)) AS power_now,
       coalesce(card.power_max, CAST(rival.power AS INTEGER)) AS power_max,
       coalesce(card.costume_type, json_extract(rival.snapshot, '$.costume_payment'), 0) AS costume_type,
       coalesce(card.costume_num, json_extract(rival.snapshot, '$.costume_type'), 0) AS costume_num,
       coalesce(account.connected, account.last_seen) AS connected
FROM rival LEFT JOIN account ON account.id = rival.account LEFT JOIN guild_card AS card ON card.rival = rival.id;
