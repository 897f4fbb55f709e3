-- The answers given to the requests that name themselves: a result, a check-in or a claim that the game sends again,
-- having never heard the first answer, is answered as it was, and counts nothing more.
CREATE TABLE answered_request (
    account INTEGER NOT NULL REFERENCES account,
    script  TEXT NOT NULL,
    request TEXT NOT NULL,
    reply   TEXT NOT NULL,
    at      INTEGER NOT NULL,
    PRIMARY KEY (account, script, request)
);
CREATE INDEX answered_request_age ON answered_request (account, at);
