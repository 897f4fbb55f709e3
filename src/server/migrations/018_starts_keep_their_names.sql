-- The name of the request that made a player's latest start on each ladder and of each raid, with the boss that the
-- raid's go-ahead gave, and of his latest guild boss entry, empty for one that bore none: sent again by a game that
-- never heard its go-ahead, however long after, the start is answered as the first time once the answer kept for its
-- name has gone, where it was a start of its own and counted again.
ALTER TABLE duel ADD COLUMN started_as TEXT NOT NULL DEFAULT '';
ALTER TABLE raid_start ADD COLUMN started_as TEXT NOT NULL DEFAULT '';
ALTER TABLE raid_start ADD COLUMN go_ahead TEXT NOT NULL DEFAULT '';
ALTER TABLE guild_boss_entry ADD COLUMN entered_as TEXT NOT NULL DEFAULT '';

-- Those whose go-ahead is still kept take their names from it: a duel's, kept as its start was written; a raid's, whose
-- answer names the start's raid and boss; the player's last entry kept.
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
UPDATE raid_start SET started_as = coalesce((
    SELECT request FROM answered_request JOIN rival ON rival.account = answered_request.account
    WHERE rival.id = raid_start.rival AND script = 'get_raid_monster_info.php'
      AND CASE WHEN json_valid(reply) THEN json_extract(reply, '$.raid_mon_type') = raid_start.raid
                                           AND json_extract(reply, '$.mon_id') = raid_start.boss END
    ORDER BY answered_request.at DESC, answered_request.rowid DESC LIMIT 1), '');
UPDATE raid_start SET go_ahead = (
    SELECT reply FROM answered_request JOIN rival ON rival.account = answered_request.account
    WHERE rival.id = raid_start.rival AND script = 'get_raid_monster_info.php' AND request = raid_start.started_as)
WHERE started_as != '';
UPDATE guild_boss_entry SET entered_as = coalesce((
    SELECT request FROM answered_request JOIN rival ON rival.account = answered_request.account
    WHERE rival.id = guild_boss_entry.rival AND script = 'guild/guild_boss_enter.php'
      AND reply = 'guild_boss_enter_complate'
    ORDER BY answered_request.at DESC, answered_request.rowid DESC LIMIT 1), '');
