-- The name under which the game asked for the account's latest rename, until the game is heard under the new one, and
-- the name of the request that renamed it: a game that never heard the answer goes on sending its requests under the
-- former name, which stay the player's and nobody else's meanwhile, and sends the rename again under its name, which is
-- answered as the first time, after the answer kept for that name has gone too. Before, such a game was refused
-- everything as an unknown player.
ALTER TABLE account ADD COLUMN former_name TEXT NOT NULL DEFAULT '' COLLATE NOCASE;
ALTER TABLE account ADD COLUMN renamed_as TEXT NOT NULL DEFAULT '';
CREATE INDEX account_by_former_name ON account (former_name) WHERE former_name != '';
