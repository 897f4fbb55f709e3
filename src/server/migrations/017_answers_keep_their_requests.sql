-- What made each kept answer's request, a digest of the fields that make it: the same name with another request is
-- refused, where it was answered with the first one's answer. An answer kept before is bound to its name alone, and
-- answers it as before until it goes.
ALTER TABLE answered_request ADD COLUMN asked TEXT NOT NULL DEFAULT '';
-- The answers of every player that are older than the days kept go a few at a time, oldest first.
CREATE INDEX answered_request_at ON answered_request (at);
