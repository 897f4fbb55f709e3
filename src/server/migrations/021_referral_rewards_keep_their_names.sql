-- The name of the request that collected a player's latest referral reward, empty for one that bore none, and the
-- potions that it paid: the same named request sent again by a game that never heard the answer is paid as the first
-- time, after the answer kept for that name has gone, where it was told that there was nothing to collect.
ALTER TABLE referral ADD COLUMN rewarded_as TEXT NOT NULL DEFAULT '';
ALTER TABLE referral ADD COLUMN last_reward TEXT NOT NULL DEFAULT '';
