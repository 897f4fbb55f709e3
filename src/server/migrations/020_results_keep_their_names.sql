-- The names of the battles' results that the server took, apart from the answers kept for them: a result sent again
-- by a game that never heard the answer, after that answer has gone, is answered as the first time, where a tower's
-- damage counted again, and a raid's or a guild boss's clear settled a later start or entry in place of its own. A
-- player's latest of each script are kept however old, and all within the days kept.
CREATE TABLE taken_result (
    account INTEGER NOT NULL REFERENCES account,
    script  TEXT NOT NULL,
    request TEXT NOT NULL,
    at      INTEGER NOT NULL,
    PRIMARY KEY (account, script, request)
) WITHOUT ROWID;
CREATE INDEX taken_result_age ON taken_result (account, script, at);

-- Those still answered take their names from the answers: each player's results of each script, through the answers'
-- key.
INSERT INTO taken_result (account, script, request, at)
    SELECT answered_request.account, answered_request.script, request, at
    FROM account CROSS JOIN (SELECT column1 AS script, column2 AS taken FROM (VALUES
        ('pvp_battle_result.php', 'pvp_battle_result_complete'),
        ('pvp_infinity_battle_result.php', 'pvp_infinity_battle_result_complete'),
        ('pvp_mirror_battle_result.php', 'pvp_mirror_battle_result_complete'),
        ('raid_battle_result.php', 'raid_battle_result_complete'),
        ('tower_battle_result.php', 'tower_battle_result_complete'),
        ('guild/guild_boss_clear.php', 'guild_boss_clear_complate'))) AS result
    CROSS JOIN answered_request ON answered_request.account = account.id AND answered_request.script = result.script
    WHERE answered_request.reply = result.taken;
