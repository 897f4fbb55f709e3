-- The server days on which the player was heard from, which bound the check-in gifts that he can claim.
ALTER TABLE account ADD COLUMN days_seen INTEGER NOT NULL DEFAULT 1;

-- An account from before the count had a day for each check-in gift that it was paid.
UPDATE account SET days_seen = max(1, (SELECT count(*) FROM claim WHERE claim.account = account.id
                                                                    AND claim.kind IN ('board', 'daily')));
