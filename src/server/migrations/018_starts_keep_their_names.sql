-- The name of the request that made a player's latest start on each ladder and of each raid, with the boss that the
-- raid's go-ahead gave, and of his latest guild boss entry, empty for one that bore none: sent again by a game that
-- never heard its go-ahead, however long after, the start is answered as the first time once the answer kept for its
-- name has gone, where it was a start of its own and counted again.
ALTER TABLE duel ADD COLUMN started_as TEXT NOT NULL DEFAULT '';
ALTER TABLE raid_start ADD COLUMN started_as TEXT NOT NULL DEFAULT '';
ALTER TABLE raid_start ADD COLUMN go_ahead TEXT NOT NULL DEFAULT '';
ALTER TABLE guild_boss_entry ADD COLUMN entered_as TEXT NOT NULL DEFAULT '';

-- Those whose go-ahead is still kept take their names from it: a duel's, kept as its start was written; a raid's, the
-- latest answer that names the start's raid and boss; the player's last entry kept.
UPDATE duel SET started_as = coalesce((
    SELECT request FROM answered_request JOIN rival ON rival.account = answered_request.account
    WHERE rival.id = duel.rival AND answered_request.at = duel.started
      AND (script, reply) = (CASE duel.ladder WHEN 0 THEN 'pvp_battle_start.php'
                                              WHEN 1 THEN 'pvp_infinity_battle_start.php'
                                              ELSE 'pvp_mirror_battle_start.php' END,
                             CASE duel.ladder WHEN 0 THEN 'pvp_battle_start'
                                              WHEN 1 THEN 'pvp_infinity_battle_start'
                                              ELSE 'pvp_mirror_battle_start' END)
    ORDER BY answered_request.rowid DESC LIMIT 1), '');
-- Each raid answer of a player who has started a raid is read once, through the answers' key, and its raid and boss
-- looked up among his starts, the joins in their written order: a search of each start for its latest answer would
-- walk back through all of the player's answers by their time.
WITH latest AS (
    SELECT raid_start.rival, raid_start.raid, answered_request.rowid AS answer,
           row_number() OVER (PARTITION BY raid_start.rival, raid_start.raid
                              ORDER BY answered_request.at DESC, answered_request.rowid DESC) AS nth
    FROM (SELECT DISTINCT rival FROM raid_start) AS starter CROSS JOIN rival ON rival.id = starter.rival
    CROSS JOIN answered_request ON answered_request.account = rival.account AND script = 'get_raid_monster_info.php'
    CROSS JOIN raid_start ON raid_start.rival = rival.id
        AND raid_start.raid = CASE WHEN json_valid(reply) THEN json_extract(reply, '$.raid_mon_type') END
        AND raid_start.boss = CASE WHEN json_valid(reply) THEN json_extract(reply, '$.mon_id') END)
UPDATE raid_start SET started_as = answered_request.request, go_ahead = answered_request.reply
FROM latest JOIN answered_request ON answered_request.rowid = latest.answer
WHERE latest.nth = 1 AND raid_start.rival = latest.rival AND raid_start.raid = latest.raid;
-- Ordered by an expression of the time, which no index holds, the search reads the player's entries alone, through
-- the key.
UPDATE guild_boss_entry SET entered_as = coalesce((
    SELECT request FROM answered_request JOIN rival ON rival.account = answered_request.account
    WHERE rival.id = guild_boss_entry.rival AND script = 'guild/guild_boss_enter.php'
      AND reply = 'guild_boss_enter_complate'
    ORDER BY +answered_request.at DESC, answered_request.rowid DESC LIMIT 1), '');
