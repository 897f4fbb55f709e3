-- The name of the request that claimed a mail, empty for a claim that bore none: a claim sent again under the same
-- name, by a game that never heard the answer, is answered as the first time for as long as the mail is kept, after
-- the answer kept for that name has gone.
ALTER TABLE mail ADD COLUMN claimed_as TEXT NOT NULL DEFAULT '';
